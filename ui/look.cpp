#include "ui/look.h"

#include "resources/imagelists.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <functional>

namespace tonalmatic {

namespace {

// Verdana where installed; its closest free relatives, best first, elsewhere.
const QString WindowFamily = QStringLiteral("Verdana");
const QStringList WindowFamilySubstitutes = {QStringLiteral("DejaVu Sans"),
                                             QStringLiteral("Bitstream Vera Sans")};

// The face the windows get, named outright: told a family that is not installed, Qt first
// searches for it and for fonts like it, and only then tries the substitutes, to end on the same
// face; that search was a thirtieth of all the work of start-up. The names are looked up in the
// list of installed families, not with QFontDatabase::hasFamily, which first has fontconfig
// resolve the name as an alias: for a missing family, as Verdana is on most free desktops, that
// was a third of the work of start-up.
QString installedWindowFamily() {
    const QStringList installedFamilies = QFontDatabase::families();
    const auto installed = [&](const QString &family) {
        return installedFamilies.contains(family, Qt::CaseInsensitive);
    };
    if (installed(WindowFamily))
        return WindowFamily;
    const auto substitute =
        std::find_if(WindowFamilySubstitutes.begin(), WindowFamilySubstitutes.end(), installed);
    return substitute != WindowFamilySubstitutes.end() ? *substitute : WindowFamily;
}

QFont windowFont() {
    // Others that ask for Verdana by name (the report) find the same relatives.
    QFont::insertSubstitutions(WindowFamily, WindowFamilySubstitutes);
    QFont font(installedWindowFamily());
    font.setPixelSize(11); // 8 points at 96 dots per inch, whatever the screen reports
    return font;
}

QPalette windowPalette(QPalette palette) {
    palette.setColor(QPalette::Window, colours::Background);
    palette.setColor(QPalette::WindowText, colours::Text);
    palette.setColor(QPalette::Link, colours::Link);
    return palette;
}

void centreOnScreen(QWidget *window) {
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

class CentreWhenShown : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && !event->spontaneous())
            centreOnScreen(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

// An icon made by `make` when first drawn.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

  private:
    const QIcon &icon() {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

// Fusion with the same look but without reading pictures at start-up the way Qt does: told
// only a file name, Qt's image reader loads every image format plug-in there is (the SVG module
// with them) to ask each whether it reads the file, a good part of start-up time and memory.
class StartupStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    // Fusion draws a group box's frame from a picture of its own, read by name.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        if (element != PE_FrameGroupBox)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (m_groupBoxFrame.isNull())
            m_groupBoxFrame = readPicture(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        constexpr int TitleGap = 3;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        const bool bare = box && !box->isCheckable() && box->title().isEmpty();
        const int top = TitleGap + (bare ? 0
                                         : std::max(pixelMetric(PM_ExclusiveIndicatorHeight),
                                                    option->fontMetrics.height()));
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          m_groupBoxFrame);
    }

    // Every menu bar makes a button, with its picture, for menus that do not fit; ours always
    // fit, so the picture is read only if the button is ever drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton &&
            icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        return QIcon(new DeferredIconEngine(
            [base = baseStyle(), icon] { return base->standardIcon(icon); }));
    }

  private:
    mutable QPixmap m_groupBoxFrame;
};

} // namespace

void applyLook(QWidget *widget, const Look &look) {
    if (look.pixelSize > 0 || look.bold || look.underline) {
        QFont font = widget->font();
        if (look.pixelSize > 0)
            font.setPixelSize(look.pixelSize);
        if (look.bold)
            font.setBold(*look.bold);
        if (look.underline)
            font.setUnderline(*look.underline);
        widget->setFont(font);
    }
    if (look.text.isValid() || look.background.isValid()) {
        QPalette palette = widget->palette();
        if (look.text.isValid())
            palette.setColor(QPalette::WindowText, look.text);
        if (look.background.isValid()) {
            palette.setColor(QPalette::Window, look.background);
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(palette);
    }
    if (look.alignment)
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setAlignment(look.alignment);
}

void applyLooks(std::span<const WidgetLook> table) {
    const auto hasLookOfItsOwn = [table](const QWidget *widget) {
        return std::any_of(table.begin(), table.end(),
                           [widget](const WidgetLook &row) { return row.widget == widget; });
    };
    for (const WidgetLook &row : table)
        applyLook(row.widget, row.look);
    for (const WidgetLook &row : table) {
        if (!row.look.captionOnly)
            continue;
        QFont plain = row.widget->window()->font();
        plain.setBold(false);
        plain.setUnderline(false);
        for (QWidget *child :
             row.widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!hasLookOfItsOwn(child))
                child->setFont(plain);
    }
}

void applyApplicationLook(QApplication &app) {
    app.setStyle(new StartupStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setWindowIcon(windowIcon());
}

void frameWindow(QWidget *window, Qt::WindowType type, Qt::WindowFlags extraButtons) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | extraButtons);
    prepareWindow(window);
}

void prepareWindow(QWidget *window) {
    window->setWindowTitle(WindowCaption); // the icon is the application's
    window->setFont(windowFont());
    window->setPalette(windowPalette(window->palette()));
    window->setAutoFillBackground(true);
    window->installEventFilter(new CentreWhenShown(window));
}

int captionWidth(const QPushButton *button) {
    const QStyle *style = button->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QString shown = QString(button->text()).remove(QLatin1Char('&'));
    return std::max(button->sizeHint().width(),
                    button->fontMetrics().horizontalAdvance(shown) + margins);
}

void showSpinArrows(QAbstractSpinBox *box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    box->setPalette(palette);
}

void showActive(QWidget *window) {
    window->show();
    window->activateWindow();
}

} // namespace tonalmatic
