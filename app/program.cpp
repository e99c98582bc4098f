#include "app/program.h"

#include "shell/lifecycle.h"
#include "shell/startup.h"
#include "ui/aboutwindow.h"
#include "ui/brandingdraw.h"
#include "ui/correlationwindow.h"
#include "ui/daycountwindow.h"
#include "ui/exportcalendarwindow.h"
#include "ui/look.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"
#include "ui/yearcalendarwindow.h"

#include <QPointer>

namespace tonalmatic {

namespace {

ProgramNavigator &programNavigator() {
    static ProgramNavigator navigator;
    return navigator;
}

} // namespace

void ProgramNavigator::replace(QWidget *from, QWidget *by) {
    showActive(by);
    from->close();
    hideLeavingWindow(); // the closing brought it up
}

MainWindow *ProgramNavigator::showFirstMain() {
    auto *window = new MainWindow;
    showActive(window);
    return window;
}

void ProgramNavigator::showMain(QWidget *from) {
    replace(from, new MainWindow);
}

void ProgramNavigator::showResult(QWidget *from, const Reading &reading) {
    replace(from, new ResultWindow(reading));
}

void ProgramNavigator::showReport(const Reading &reading) {
    auto *report = new ReportWindow(reading); // gone once closed
    report->exec();
}

void ProgramNavigator::showDayCount(QWidget *from, const HistoricalDate &date) {
    showActive(new DayCountWindow(date, from)); // gone once closed, or with `from`
}

void ProgramNavigator::showAbout(QWidget *over) {
    auto *about = new AboutWindow(over); // gone once closed
    about->exec();
}

void ProgramNavigator::showCorrelation(QWidget *over) {
    auto *choice = new CorrelationWindow(over); // gone once closed
    choice->exec();
}

void ProgramNavigator::showExportCalendar(QWidget *over, std::optional<qint64> day) {
    auto *exporting = new ExportCalendarWindow(day, over); // gone once closed
    exporting->exec();
}

void ProgramNavigator::showYearCalendar(QWidget *from) {
    showActive(new YearCalendarWindow(from)); // gone once closed, or with `from`
}

void ProgramNavigator::leave() {
    runClosingSequence([] { return new ReferFriendWindow; });
}

void installNavigator() {
    setNavigator(&programNavigator());
}

void startProgram() {
    QPointer<MainWindow> first;
    runStartUp({
        .showMainWindow = [&first] { first = programNavigator().showFirstMain(); },
        .drawBranding =
            [&first] {
                if (first)
                    CoBrand_Randomize(*first);
            },
    });
}

} // namespace tonalmatic
