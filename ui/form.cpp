#include "ui/form.h"

#include "ui/look.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace tonalmatic {

namespace {

QLabel *wrappingLabel(QLabel *label) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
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

QWidget *custom(const ControlSpec &entry, QWidget *parent) {
    if (!entry.make)
        qFatal("Control %s is of a kind of its own but names nothing to make it", entry.name);
    return entry.make(parent);
}

QWidget *create(const ControlSpec &entry, QWidget *parent) {
    switch (entry.kind) {
    case ControlKind::Label:
        return wrappingLabel(new QLabel(entry.caption, parent));
    case ControlKind::Button:
        return new QPushButton(entry.caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(entry.caption, parent);
    case ControlKind::Picture:
        return new QLabel(parent);
    case ControlKind::Description:
        return description(parent);
    case ControlKind::Custom:
        return custom(entry, parent);
    }
    return nullptr;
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
        widget->setGeometry(entry.place.toPixels());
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

void makeWindow(QWidget *window, const WindowSpec &plan) {
    window->setObjectName(QString::fromLatin1(plan.name));
    frameWindow(window, plan.type, plan.extraButtons);
    window->setFixedSize(pixelSize(plan.clientWidth, plan.clientHeight));
    buildForm(window, plan.controls);
    window->setAccessibleDescription(plan.description);
    describeForScreenReaders(window, plan.spoken);
}

} // namespace tonalmatic
