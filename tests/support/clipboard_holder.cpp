// Stands in for another program on the desktop: puts its text on the clipboard and the
// selection, says "ready", and keeps them until it is ended.
#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString text = app.arguments().value(1);
    app.clipboard()->setText(text, QClipboard::Clipboard);
    app.clipboard()->setText(text, QClipboard::Selection);
    QTimer::singleShot(0, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    return app.exec();
}
