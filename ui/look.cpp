#include "look.h"

#include "imagelists.h"

#include <QApplication>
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

} // namespace

void applyApplicationLook(QApplication &app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setWindowIcon(programIcon());
}

void prepareWindow(QWidget *window) {
    window->setWindowTitle(WindowCaption);
    window->setWindowIcon(programIcon());
    window->setFont(windowFont());
    window->setPalette(windowPalette(window->palette()));
    window->setAutoFillBackground(true);
}

void centreOnScreen(QWidget *window) {
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace tonalmatic
