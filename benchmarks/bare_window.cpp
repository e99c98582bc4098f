// The yardstick for start-up time and memory: the least a Qt Widgets program can show, one
// window with one text label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tonalmatic"));
    label.show();
    return app.exec();
}
