#pragma once

#include "app/program.h"
#include "engine/daycount.h"
#include "engine/reading.h"
#include "ui/navigator.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace tonalmatic {

// The program's own window switches, installed while it lives. Closing a window brings up no
// leaving window: that is for the tests of the program's life, which install the whole navigator.
class WindowSwitches final : public ProgramNavigator {
  public:
    WindowSwitches() : m_before(setNavigator(this)) {}
    ~WindowSwitches() override { setNavigator(m_before); }
    WindowSwitches(const WindowSwitches &) = delete;
    WindowSwitches &operator=(const WindowSwitches &) = delete;

    void leave() override {}

  private:
    Navigator *m_before;
};

// Notes what the windows ask for, in order, and switches nothing; installed while it lives, in
// place of the navigator before it.
class RecordingNavigator final : public Navigator {
  public:
    struct Request {
        enum Kind {
            Main,
            Result,
            Report,
            DayCount,
            About,
            Correlation,
            YearCalendar,
            ExportCalendar,
            Leave
        } kind;
        QPointer<QWidget> from;
        Reading reading;
        HistoricalDate date = {};
        std::optional<qint64> day = {}; // the day whose returns an export offers
    };

    RecordingNavigator() : m_before(setNavigator(this)) {}
    ~RecordingNavigator() override { setNavigator(m_before); }
    RecordingNavigator(const RecordingNavigator &) = delete;
    RecordingNavigator &operator=(const RecordingNavigator &) = delete;

    void showMain(QWidget *from) override { requests.push_back({Request::Main, from, {}}); }
    void showResult(QWidget *from, const Reading &reading) override {
        requests.push_back({Request::Result, from, reading});
    }
    void showReport(const Reading &reading) override {
        requests.push_back({Request::Report, nullptr, reading});
    }
    void showDayCount(QWidget *from, const HistoricalDate &date) override {
        requests.push_back({Request::DayCount, from, {}, date});
    }
    void showAbout(QWidget *over) override { requests.push_back({Request::About, over, {}}); }
    void showCorrelation(QWidget *over) override {
        requests.push_back({Request::Correlation, over, {}});
    }
    void showYearCalendar(QWidget *from) override {
        requests.push_back({Request::YearCalendar, from, {}});
    }
    void showExportCalendar(QWidget *over, std::optional<qint64> day) override {
        requests.push_back({Request::ExportCalendar, over, {}, {}, day});
    }
    void leave() override { requests.push_back({Request::Leave, nullptr, {}}); }

    QList<Request> requests;

  private:
    Navigator *m_before;
};

} // namespace tonalmatic
