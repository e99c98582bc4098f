#include "engine/calendar.h"
#include "engine/daycount.h"
#include "tests/support/fit.h"
#include "tests/support/readings.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/aboutwindow.h"
#include "ui/daycountwindow.h"
#include "ui/exportcalendarwindow.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"
#include "ui/yearcalendarwindow.h"

#include <QTabBar>

#include <functional>

using namespace tonalmatic;

namespace {

// Every window a person can open, made anew in the language under test.
struct WindowCase {
    const char *name;
    std::function<QWidget *()> make;
};

Reading someReading(DaySignTable table = DaySignTable::Classic) {
    Reading reading = calculated(1985, "September", 23, QStringLiteral("Guadalupe Hernández"));
    CalculateReading(reading, table);
    return reading;
}

const WindowCase windowCases[] = {
    {"YearCalendar", [] { return static_cast<QWidget *>(new YearCalendarWindow); }},
    {"Main", [] { return static_cast<QWidget *>(new MainWindow); }},
    {"Result", [] { return static_cast<QWidget *>(new ResultWindow(someReading())); }},
    {"Report", [] { return static_cast<QWidget *>(new ReportWindow(someReading())); }},
    {"About", [] { return static_cast<QWidget *>(new AboutWindow); }},
    {"ReferFriend", [] { return static_cast<QWidget *>(new ReferFriendWindow); }},
    {"DayCount",
     [] {
         return static_cast<QWidget *>(new DayCountWindow(HistoricalDate{2012, 12, 21}));
     }},
    {"ExportCalendar",
     [] {
         return static_cast<QWidget *>(
             new ExportCalendarWindow(fixedFromHistorical({1985, 9, 23})));
     }},
};

struct FitCase {
    const WindowCase *window;
    Language language;
};

std::vector<FitCase> fitCases() {
    std::vector<FitCase> cases;
    for (const WindowCase &window : windowCases)
        for (Language language : {Language::English, Language::Spanish})
            cases.push_back({&window, language});
    return cases;
}

std::string caseName(const testing::TestParamInfo<FitCase> &info) {
    return std::string(info.param.window->name) +
           (info.param.language == Language::Spanish ? "InSpanish" : "InEnglish");
}

// What does not fit on each page of the window's tab strips, or on the window when it has none.
QStringList unfitOnEveryPage(QWidget *window) {
    QStringList unfitTexts = tonalmatic::unfitTexts(window);
    for (QTabBar *bar : window->findChildren<QTabBar *>())
        for (int tab = 0; tab < bar->count(); ++tab) {
            bar->setCurrentIndex(tab);
            unfitTexts << tonalmatic::unfitTexts(window);
        }
    unfitTexts.removeDuplicates();
    return unfitTexts;
}

class TextFitTest : public WindowTest, public testing::WithParamInterface<FitCase> {};

// Every caption, in either language, must be whole within its control at the size its window
// opens with.
TEST_P(TextFitTest, EveryCaptionFitsItsControl) {
    ScopedLanguage language(GetParam().language);
    QWidget *window = GetParam().window->make();
    window->show();
    const QStringList unfit = unfitOnEveryPage(window);
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TextFitTest, testing::ValuesIn(fitCases()), caseName);

// The values the result window shows change with the reading: every sign, number and god of both
// tables, in both languages.
TEST_F(WindowTest, EveryReadingsValuesFitTheResultWindow) {
    for (Language language : {Language::English, Language::Spanish}) {
        ScopedLanguage speaking(language);
        for (DaySignTable table : {DaySignTable::Classic, DaySignTable::Traditional})
            for (int day = 1; day <= DayNameCount; ++day) {
                Reading reading = calculated(2001, "January", day);
                CalculateReading(reading, table);
                auto *window = new ResultWindow(reading);
                window->show();
                const QStringList unfit = unfitOnEveryPage(window);
                EXPECT_TRUE(unfit.isEmpty()) << unfit.join(u'\n').toStdString();
                delete window;
            }
    }
}

} // namespace
