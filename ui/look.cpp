#include "look.h"

#include "imagelists.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

namespace tonalmatic {

namespace {

QFont windowFont() {
    // Verdana where installed; its closest free relative elsewhere.
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"),
                                                           QStringLiteral("Bitstream Vera Sans")});
    QFont font(QStringLiteral("Verdana"));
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

} // namespace

void applyApplicationLook(QApplication &app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setWindowIcon(windowIcon());
}

void prepareWindow(QWidget *window) {
    window->setWindowTitle(WindowCaption); // the icon is the application's
    window->setFont(windowFont());
    window->setPalette(windowPalette(window->palette()));
    window->setAutoFillBackground(true);
    window->installEventFilter(new CentreWhenShown(window));
}

} // namespace tonalmatic
