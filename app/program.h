#pragma once

#include "ui/navigator.h"

namespace tonalmatic {

class MainWindow;

// The program's window switches with its real windows: the only place where one of the program's
// windows is made.
class ProgramNavigator : public Navigator {
  public:
    // The first main window, at start-up: it replaces nothing.
    MainWindow *showFirstMain();

    void showMain(QWidget *from) override;
    void showResult(QWidget *from, const Reading &reading) override;
    void showReport(const Reading &reading) override;
    void showDayCount(QWidget *from, const HistoricalDate &date) override;
    void showAbout(QWidget *over) override;
    void showCorrelation(QWidget *over) override;
    void showYearCalendar(QWidget *from) override;
    void showExportCalendar(QWidget *over, std::optional<qint64> day) override;
    // Brings up the refer-a-friend window.
    void leave() override;

  private:
    static void replace(QWidget *from, QWidget *by);
};

// Installs the program's navigator, before any window opens.
void installNavigator();

// Start-up with the real windows: the main window, and the branding draw on it.
void startProgram();

} // namespace tonalmatic
