#include "look.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tonalmatic::applyApplicationLook(app);
    (new tonalmatic::MainWindow)->show();
    return app.exec();
}
