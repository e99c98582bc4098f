#include "ui/form.h"

#include "ui/linklabel.h"
#include "ui/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include <vector>

namespace tonalmatic {

namespace {

QLabel *wrappingLabel(QLabel *label) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

LinkLabel *linkLabel(const QString &caption, QWidget *parent) {
    auto *label = new LinkLabel(caption, parent);
    applyLook(label, looks::Link);
    wrappingLabel(label);
    return label;
}

LinkLabel *brandLabel(const QString &caption, QWidget *parent) {
    auto *label = new LinkLabel(caption, parent);
    applyLook(label, looks::Brand);
    wrappingLabel(label);
    label->setMargin(2);
    return label;
}

QFrame *outline(QFrame::Shape shape, QWidget *parent) {
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    applyLook(frame, looks::Outline);
    return frame;
}

QPlainTextEdit *description(QWidget *parent) {
    auto *box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

QTextEdit *richText(QWidget *parent) {
    auto *box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Window-coloured like any document, whatever the window around it.
    box->setPalette(QGuiApplication::palette());
    return box;
}

QPlainTextEdit *multiLineTextBox(const QString &text, QWidget *parent) {
    auto *box = new QPlainTextEdit(text, parent);
    // Like a one-line box, it never takes Tab: Tab and Shift+Tab move on to the next control,
    // or a box that lies out of sight would keep the keyboard for good.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

QWidget *custom(const ControlSpec &entry, QWidget *parent) {
    if (!entry.make)
        qFatal("Control %s is of a kind of its own but names nothing to make it", entry.name);
    return entry.make(parent);
}

QWidget *create(const ControlSpec &entry, QWidget *parent) {
    switch (entry.kind) {
    case ControlKind::Label:
        return wrappingLabel(new QLabel(entry.caption, parent));
    case ControlKind::FitLabel:
        return new QLabel(entry.caption, parent);
    case ControlKind::LinkLabel:
        return linkLabel(entry.caption, parent);
    case ControlKind::BrandLabel:
        return brandLabel(entry.caption, parent);
    case ControlKind::Button:
        return new QPushButton(entry.caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(entry.caption, parent);
    case ControlKind::ChoiceList:
        return new QComboBox(parent);
    case ControlKind::GroupBox:
        return new QGroupBox(entry.caption, parent);
    case ControlKind::Frame:
        return new QFrame(parent);
    case ControlKind::Rectangle:
        return outline(QFrame::Box, parent);
    case ControlKind::Line:
        return outline(QFrame::HLine, parent);
    case ControlKind::Picture:
        return new QLabel(parent);
    case ControlKind::Description:
        return description(parent);
    case ControlKind::RichText:
        return richText(parent);
    case ControlKind::TabStrip:
        return new QTabBar(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(entry.caption, parent);
    case ControlKind::MultiLineTextBox:
        return multiLineTextBox(entry.caption, parent);
    case ControlKind::Custom:
        return custom(entry, parent);
    }
    return nullptr;
}

void place(QWidget *widget, const ControlSpec &entry) {
    const QRect rect = entry.place.toPixels();
    if (entry.kind == ControlKind::FitLabel) {
        widget->move(rect.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(rect);
    }
}

} // namespace

void missingControl(const QWidget *window, const char *name, const char *kind) {
    const QObject *named = window->findChild<QObject *>(QString::fromLatin1(name));
    const QByteArray windowName = window->objectName().isEmpty()
                                      ? QByteArray(window->metaObject()->className())
                                      : window->objectName().toUtf8();
    if (named)
        qFatal("Window %s: control %s is a %s, not a %s", windowName.constData(), name,
               named->metaObject()->className(), kind);
    qFatal("Window %s has no control named %s (looked up as a %s)", windowName.constData(), name,
           kind);
}

void buildForm(QWidget *client, std::span<const ControlSpec> controls) {
    for (const ControlSpec &entry : controls) {
        QWidget *parent = entry.container ? control<QWidget>(client, entry.container) : client;
        QWidget *widget = create(entry, parent);
        widget->setObjectName(QString::fromLatin1(entry.name));
        place(widget, entry);
    }
}

void buildMenus(QMenuBar *bar, std::span<const MenuSpec> entries) {
    // Menus keep the desktop's colours, not the window's black.
    QPalette desktop = QGuiApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0)); // every role set, none inherited
    bar->setPalette(desktop);
    bar->setAutoFillBackground(true);
    QHash<QByteArray, QMenu *> menus;
    const auto isMenu = [&](const MenuSpec &entry) {
        return std::any_of(entries.begin(), entries.end(), [&](const MenuSpec &other) {
            return other.menu && qstrcmp(other.menu, entry.name) == 0;
        });
    };
    for (const MenuSpec &entry : entries) {
        QAction *action = nullptr;
        if (isMenu(entry)) {
            QMenu *menu = bar->addMenu(entry.caption);
            menu->setObjectName(QString::fromLatin1(entry.name));
            menus.insert(entry.name, menu);
            action = menu->menuAction();
        } else if (!entry.menu) {
            action = bar->addAction(entry.caption);
        } else if (entry.caption.isEmpty()) {
            action = menus.value(entry.menu)->addSeparator();
        } else {
            action = menus.value(entry.menu)->addAction(entry.caption);
        }
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(entry.checkable);
        if (entry.action)
            QObject::connect(action, &QAction::triggered, bar, entry.action);
    }
}

void describeForScreenReaders(const QWidget *window, std::span<const AccessibleSpec> controls) {
    for (const AccessibleSpec &entry : controls) {
        auto *widget = control<QWidget>(window, entry.name);
        if (!entry.accessibleName.isEmpty())
            widget->setAccessibleName(entry.accessibleName);
        if (!entry.description.isEmpty())
            widget->setAccessibleDescription(entry.description);
    }
}

void applyLooks(QWidget *window, std::span<const ControlLook> table) {
    std::vector<WidgetLook> rows;
    rows.reserve(table.size());
    for (const ControlLook &row : table)
        rows.push_back({control<QWidget>(window, row.name), row.look});
    tonalmatic::applyLooks(rows);
}

void makeWindow(QWidget *window, const WindowSpec &plan, QWidget *client) {
    window->setObjectName(QString::fromLatin1(plan.name));
    frameWindow(window, plan.type, plan.extraButtons);
    if (plan.modality != Qt::NonModal)
        window->setWindowModality(plan.modality);
    if (!client)
        client = window;
    client->setFixedSize(pixelSize(plan.clientWidth, plan.clientHeight));
    buildForm(client, plan.controls);
    window->setAccessibleDescription(plan.description);
    describeForScreenReaders(window, plan.spoken);
}

} // namespace tonalmatic
