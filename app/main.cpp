#include "app/program.h"
#include "shell/language.h"
#include "ui/look.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The program ends only through ExitProgram, whichever window closed last.
    app.setQuitOnLastWindowClosed(false);
    tonalmatic::useLanguage(tonalmatic::desktopLanguage());
    tonalmatic::applyApplicationLook(app);
    tonalmatic::installNavigator();
    tonalmatic::startProgram();
    return app.exec();
}
