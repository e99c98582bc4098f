#include "app/program.h"
#include "app/yearcalendarcommand.h"
#include "shell/language.h"
#include "ui/look.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    // A calendar written from the command line needs none of the windows, the lock or the
    // reminders of a start.
    if (tonalmatic::asksForYearCalendar(argc, argv))
        return tonalmatic::writeYearCalendarCommand(argc, argv);
    QApplication app(argc, argv);
    // The program ends only through ExitProgram, whichever window closed last.
    app.setQuitOnLastWindowClosed(false);
    tonalmatic::useLanguage(tonalmatic::desktopLanguage());
    tonalmatic::applyApplicationLook(app);
    tonalmatic::installNavigator();
    tonalmatic::startProgram();
    return app.exec();
}
