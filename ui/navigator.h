#pragma once

#include <QtGlobal>

#include <optional>

class QWidget;

namespace tonalmatic {

struct HistoricalDate;
struct Reading;

// Every window switch of the program, asked for by the windows and made by the program: a
// window never makes another itself (include_layers_test holds every window's making to app/). A
// switch replaces the window that asks for it, which closes; its closing runs the closing sequence
// like any other, and the leaving window that brings up is hidden again, so that only the new
// window is on screen.
class Navigator {
  public:
    virtual ~Navigator() = default;

    // A fresh, empty main window in place of `from`.
    virtual void showMain(QWidget *from) = 0;
    // The result window for `reading`, already calculated, in place of `from`.
    virtual void showResult(QWidget *from, const Reading &reading) = 0;
    // The report of `reading`, modal over the program's windows; returns once it is closed.
    virtual void showReport(const Reading &reading) = 0;
    // The calendar of `date` in a window of its own beside `from`, which it closes with; `from`
    // stays.
    virtual void showDayCount(QWidget *from, const HistoricalDate &date) = 0;
    // The About window, modal over `over`; returns once it is closed.
    virtual void showAbout(QWidget *over) = 0;
    // The choice of the models the calendar counts by, modal over `over`; returns once it is
    // closed.
    virtual void showCorrelation(QWidget *over) = 0;
    // The printable calendar of a year in a window of its own beside `from`, which it closes
    // with; `from` stays.
    virtual void showYearCalendar(QWidget *from) = 0;
    // The export of a calendar file, modal over `over`, offering the returns of `day` (a fixed day
    // number) where the window shows one; returns once it is closed.
    virtual void showExportCalendar(QWidget *over, std::optional<qint64> day) = 0;
    // The main or the result window closed, whatever the cause: the closing sequence.
    virtual void leave() = 0;
};

// The navigator the windows ask; the program installs one before any window opens.
Navigator &navigator();
// Installs `navigator` (not owned), which must outlive every window, and gives the one it
// replaces; nullptr removes it.
Navigator *setNavigator(Navigator *navigator);

} // namespace tonalmatic
