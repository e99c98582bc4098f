// The window of one day in the Aztec calendars: how it opens, what it shows for a date, the dates
// it takes and refuses, the count laid out as a grid and stepped through with keys and clicks, its
// names for a screen reader and its layout.
#include "engine/daycount.h"
#include "shell/countmodelchoice.h"
#include "shell/daysignchoice.h"
#include "tests/support/accessibility.h"
#include "tests/support/case_names.h"
#include "tests/support/fit.h"
#include "tests/support/layout.h"
#include "tests/support/readings.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/countgrid.h"
#include "ui/daycountwindow.h"
#include "ui/look.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <optional>
#include <vector>

using namespace tonalmatic;

namespace {

// The date most tests open on. Expectations such as position 160, "4 Xochitl", "Friday 21 December
// 2012" and the Tozoztontli veintena all assume it.
const HistoricalDate WinterSolstice2012{2012, 12, 21};
// Any other position in the same round is reached from here: position p is the fixed day of the
// solstice plus p - 160. So position 1 is 159 days back (15 July 2012), and 260 is 100 days on (31
// March 2013).
constexpr int WinterSolsticePosition = 160; // 4 Xochitl
const QDate FakeToday{2026, 6, 15};         // 1 Cuetzpalin
// Where the today mark is expected. It is 16 cells before the solstice's 160, so in the solstice's
// round the cell at 144 is 5 December 2012, which the cell names call "the same day of the count
// as today".
constexpr int FakeTodayPosition = 144;

// Shared helpers for every test below. Controls are looked up by object name, and typing, clicking
// and resizing are driven the way a person would do them, so what the window does on real input is
// what gets checked.
class DayCountWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Fixes the platform's today before any window opens, so the Today button and the today
        // mark do not follow the real clock. A test that wants another today sets it again before
        // calling open().
        desktop.todayDate = FakeToday;
    }

    DayCountWindow *open(const HistoricalDate &date = WinterSolstice2012) {
        // The window has no parent, so it is a top-level window. Tests close or delete it
        // themselves where they need it gone.
        auto *window = new DayCountWindow(date);
        // Shown at once: Qt reports a child control as visible only while its window is visible,
        // and many tests check whether lblDateProblem or lblClassicSign is visible.
        window->show();
        return window;
    }

    static QString label(const QWidget *window, const char *name) {
        // Reads the label's text at the moment of the call. Tests compare such reads taken before
        // and after an action to see a change.
        return control<QLabel>(window, name)->text();
    }

    static QString box(const QWidget *window, const char *name) {
        return control<QPlainTextEdit>(window, name)->toPlainText();
    }

    static QLineEdit *dateBox(const QWidget *window) {
        return control<QLineEdit>(window, "txtDate");
    }

    static CountGrid *grid(const QWidget *window) { return control<CountGrid>(window, "grdCount"); }

    // Types `text` over whatever the date box holds and presses Enter, as a person would.
    static void type(const QWidget *window, const QString &text) {
        QLineEdit *date = dateBox(window);
        // Select all and Delete empty the box first, so the typed text replaces what was there
        // rather than joining it. With an empty `text`, Enter is pressed on an empty box, which is
        // the "empty" refusal case.
        date->selectAll();
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClicks(date, text);
        // The tests rely on Enter to make the window read the box. Text typed without it is not
        // expected to change the day shown.
        QTest::keyClick(date, Qt::Key_Return);
    }

    static void click(const QWidget *window, const char *button) {
        QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
    }

    // Gives the window `size`, as a person dragging its edge would, and lays it out anew.
    static void resizeTo(QWidget *window, QSize size) {
        window->resize(size);
        // Delivers the pending resize events before the layout is forced, so geometries read right
        // after this call belong to `size`.
        QCoreApplication::processEvents();
        // Lays the window out now rather than on a later pass of the event loop, so sizes and
        // positions checked next are current.
        window->layout()->activate();
    }

    // What does not show whole on the days of `year` and of the last year, and after two refusals,
    // with the window at its least size: every text within its control, the date box from its
    // first character, and the least size itself, which no day's texts may push further.
    static QStringList cutOverAYear(DayCountWindow *window, int year) {
        QStringList cut;
        // Starts from the least size and records it. Any later growth caused by a day's texts is
        // reported as a cut, since the window would no longer be at its least.
        resizeTo(window, window->minimumSize());
        const QSize least = window->size();
        // Run after each day shown. It collects texts that do not fit their controls, growth of
        // the window past `least`, and a date box whose cursor is not at its first character.
        const auto look = [&] {
            cut << unfitTexts(window);
            if (window->size() != least)
                cut << QStringLiteral("the window grew from %1 x %2 to %3 x %4")
                           .arg(least.width())
                           .arg(least.height())
                           .arg(window->width())
                           .arg(window->height());
            // showDay is expected to leave the date box's cursor at position 0. Any other position
            // is reported together with the box's text.
            if (dateBox(window)->cursorPosition() != 0)
                cut << QStringLiteral("txtDate \"%1\" shows from character %2")
                           .arg(dateBox(window)->text())
                           .arg(dateBox(window)->cursorPosition());
        };
        // Walks every fixed day from 1 January to 31 December of `year` inclusive, 365 or 366
        // calls. This tries each day's sign, trecena, lord and veintena texts at the least size.
        for (qint64 fixed = fixedFromHistorical({year, 1, 1});
             fixed <= fixedFromHistorical({year, 12, 31}); ++fixed) {
            window->showDay(fixed);
            look();
        }
        // One day near the end of the range is checked the same way as the days of the year.
        window->showDay(fixedFromHistorical({9999, 9, 30}));
        look();
        // After each refused input only the texts are collected. The size and cursor checks of
        // look() are not applied here, and the box keeps the refused text, as RefusedDate shows.
        for (const char *refused : {"next Tuesday", "31 September 2013"}) {
            type(window, QString::fromLatin1(refused));
            cut << unfitTexts(window);
        }
        // A control cut on many days appears once, so the returned list names each problem a
        // single time.
        cut.removeDuplicates();
        return cut;
    }

    // The window moved to the day at `position`, `days` after the fixed day `from`.
    static qint64 fixedAtPosition(qint64 from, int fromPosition, int position) {
        // Moves only within one round, since positions run 1 to 260. Example: from the solstice at
        // 160, position 13 is the solstice minus 147 days, and position 260 is the solstice plus
        // 100.
        return from + position - fromPosition;
    }
};

// ---- Opening ----

struct OpeningCase {
    const char *what;
    // A factory rather than a widget, so each test gets its own fresh reading window.
    std::function<QWidget *()> make;
    // The date the navigator request must carry, and the date the opened day window must show.
    HistoricalDate expected;
    // The text the day window's date box must show for that date.
    const char *shown;
};

// The main window is expected to pass the platform's today, which is FakeToday under the fixture.
// The result window is expected to pass the birth date it was calculated for.
const OpeningCase openings[] = {
    {"main window for today", [] { return new MainWindow; }, {2026, 6, 15}, "15 June 2026"},
    {"result window for the date of birth",
     [] { return new ResultWindow(calculated(1987, "March", 9)); },
     {1987, 3, 9},
     "9 March 1987"},
};

class OpeningFromAReadingWindow : public DayCountWindowTest,
                                  public testing::WithParamInterface<OpeningCase> {
  protected:
    QWidget *openReadingWindow() {
        // The reading window is the window the day window is expected to take as its parent.
        QWidget *window = GetParam().make();
        window->show();
        return window;
    }

    static QAction *dayCountEntry(const QWidget *window) {
        return control<QAction>(window, "mnuDayCount");
    }
};

TEST_P(OpeningFromAReadingWindow, TheCalendarMenuOffersItAfterTheTraditionalSigns) {
    QWidget *window = openReadingWindow();
    const QList<QAction *> entries = control<QMenu>(window, "mnuCalendar")->actions();
    // ASSERT rather than EXPECT, so the indexing of entries 0 to 2 below stays in range.
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[0]->objectName(), QStringLiteral("mnuTraditional"));
    EXPECT_EQ(entries[1]->objectName(), QStringLiteral("mnuDayCount"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("The Day in Its &Count\u2026"));
    EXPECT_EQ(entries[2]->objectName(), QStringLiteral("mnuCorrelation"));
    EXPECT_EQ(entries[2]->text(), QStringLiteral("C&orrelation (Caso)\u2026"));
    // The model choice is shared state that the existing menu entry reads live. Choosing Tena
    // renames the entry without reopening the window.
    countModelChoice().choose(
        {correlationNamed(u"tena"), LordsRule::Restart, DefaultMayaCorrelation});
    EXPECT_EQ(entries[2]->text(), QStringLiteral("C&orrelation (Tena)\u2026"))
        << "the entry names the model the traditional reading follows";
    // Choosing {} again so that later tests, which expect the Caso correlation in texts and names,
    // do not see Tena.
    countModelChoice().choose({});
}

// The Correlation entry of the menu, like the button of the calendar window, asks for the choice of
// the models.
TEST_P(OpeningFromAReadingWindow, CorrelationAsksTheNavigatorForTheChoice) {
    QWidget *window = openReadingWindow();
    // The recorder is made after the window opens and before the entry is triggered. The single
    // request it holds must carry the kind and the window that asked.
    RecordingNavigator recorder;
    control<QAction>(window, "mnuCorrelation")->trigger();
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, RecordingNavigator::Request::Correlation);
    EXPECT_EQ(recorder.requests[0].from, window);
}

TEST_P(OpeningFromAReadingWindow, AsksTheNavigatorForTheRightDate) {
    QWidget *window = openReadingWindow();
    RecordingNavigator recorder;
    dayCountEntry(window)->trigger();
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, RecordingNavigator::Request::DayCount);
    EXPECT_EQ(recorder.requests[0].from, window);
    // The date comes from the case: today for the main window, the birth date for the result
    // window.
    EXPECT_EQ(recorder.requests[0].date, GetParam().expected);
}

TEST_P(OpeningFromAReadingWindow, ShowsThatDateBesideTheWindowAndClosesWithIt) {
    // QPointer turns null when its object is deleted. This is how the check after closing sees the
    // day window go.
    QPointer<QWidget> window = openReadingWindow();
    dayCountEntry(window)->trigger();
    // With no recorder here, triggering the entry is expected to open the day window. It is found
    // among the top-level windows by its object name.
    QPointer<DayCountWindow> dayCount = topLevel<DayCountWindow>("frmDayCount");
    ASSERT_NE(dayCount, nullptr);
    EXPECT_TRUE(dayCount->isVisible());
    EXPECT_TRUE(dayCount->isWindow());
    EXPECT_EQ(dayCount->windowTitle(), QStringLiteral("The Day in Its Count"));
    // The reading window is its parent even though it is a window of its own, and the check after
    // close expects it deleted along with that parent.
    EXPECT_EQ(dayCount->parentWidget(), window);
    EXPECT_EQ(dateBox(dayCount)->text(), QString::fromLatin1(GetParam().shown));
    EXPECT_TRUE(window->isVisible()) << "the reading window stays";

    window->close();
    // Lets pending closing and deletion work run before the QPointer is read.
    settle();
    EXPECT_EQ(dayCount, nullptr);
}

INSTANTIATE_TEST_SUITE_P(DayCount, OpeningFromAReadingWindow, testing::ValuesIn(openings),
                         NamedAfterWhat());

// ---- What it shows for a date ----

struct DayCase {
    const char *what;
    const char *typed;
    const char *day;
    const char *weekday;
    const char *trecena;
    const char *nightLord;
    const char *yearDay;
    // The whole returns line: the next date with its distance, then the two dates after it.
    const char *returns;
};

// clang-format off
const DayCase days[] = {
    {"the winter solstice of 2012", "21 December 2012", "4 Xochitl", "Friday 21 December 2012",
     "Trecena 1 Ollin, ruled by Tlazolteotl", "Lord of the Night: Tlazolteotl, seventh of the nine",
     "17 Tozoztontli (Little Vigil), in the year 1 Calli",
     "4 Xochitl returns on 7 September 2013, in 260 days, then on 25 May 2014 and 9 February 2015"},
    {"the fall of Tenochtitlan, a Julian date", "13 August 1521", "1 Coatl",
     "Tuesday 13 August 1521 (Julian)", "Trecena 1 Coatl, ruled by Xiuhtecuhtli",
     "Lord of the Night: Chalchiuhtlicue, sixth of the nine",
     "2 Xocotlhuetzi (Fall of the Fruit), in the year 3 Calli",
     "1 Coatl returns on 30 April 1522, in 260 days, then on 15 January 1523 and 2 October 1523"},
    {"a nemontemi day", "19 January 1522", "4 Cuetzpalin", "Sunday 19 January 1522 (Julian)",
     "Trecena 1 Cipactli, ruled by Tonacatecuhtli", "Lord of the Night: Centeotl, fourth of the nine",
     "Nemontemi, day 1 of 5, after the year 3 Calli (named so here; Calendrical Calculations "
     "names no year for them)",
     "4 Cuetzpalin returns on 6 October 1522, in 260 days, then on 23 June 1523 and 9 March 1524"},
};
// clang-format on

class TypedDate : public DayCountWindowTest, public testing::WithParamInterface<DayCase> {};

TEST_P(TypedDate, ShowsTheDayInEveryCount) {
    const DayCase &expected = GetParam();
    // Opens on 1 January 2000, so every expected value must come from the typed date and not from
    // the date the window opened on.
    DayCountWindow *window = open({2000, 1, 1});
    type(window, QString::fromLatin1(expected.typed));

    // Each typed text is already in the full form, so the box must show it unchanged.
    EXPECT_EQ(dateBox(window)->text(), QString::fromLatin1(expected.typed));
    EXPECT_EQ(label(window, "lblDay"), QString::fromLatin1(expected.day));
    EXPECT_EQ(label(window, "lblWeekday"), QString::fromLatin1(expected.weekday));
    EXPECT_EQ(label(window, "lblTrecena"), QString::fromLatin1(expected.trecena));
    EXPECT_EQ(label(window, "lblNightLord"), QString::fromLatin1(expected.nightLord));
    EXPECT_EQ(label(window, "lblYearDay"), QString::fromLatin1(expected.yearDay));
    EXPECT_EQ(label(window, "lblReturns"), QString::fromLatin1(expected.returns));
    // A date that is read hides the problem label.
    EXPECT_FALSE(control<QLabel>(window, "lblDateProblem")->isVisible());
    // The five long texts only need content here. Their wording is checked in the tests that
    // follow.
    for (const char *text : {"txtSign", "txtSignGod", "txtTrecena", "txtNightLord", "txtVeintena"})
        EXPECT_FALSE(box(window, text).isEmpty()) << text;
}

INSTANTIATE_TEST_SUITE_P(DayCount, TypedDate, testing::ValuesIn(days), NamedAfterWhat());

TEST_F(DayCountWindowTest, ShowsTheTraditionalSignWithItsPictureAndPatron) {
    DayCountWindow *window = open();
    EXPECT_EQ(label(window, "lblSignMeaning"), QStringLiteral("Flower"));
    EXPECT_EQ(label(window, "lblSignGod"), QStringLiteral("Xochiquetzal"));
    EXPECT_TRUE(box(window, "txtSignGod").contains(QStringLiteral("Xochiquetzal")));
    EXPECT_TRUE(box(window, "txtTrecena").size() > 0);
    EXPECT_TRUE(
        box(window, "txtVeintena").startsWith(QStringLiteral("Tozoztontli: Little Vigil.")));
    const QLabel *picture = control<QLabel>(window, "picSign");
    EXPECT_FALSE(picture->pixmap().isNull());
    // The picture's accessible name gives the sign's name, so a screen reader can say what the
    // picture shows.
    EXPECT_EQ(accessibleName(const_cast<QLabel *>(picture)),
              QStringLiteral("Picture of the sign Xochitl"));
}

TEST_F(DayCountWindowTest, TheNemontemiNameNoGods) {
    DayCountWindow *window = open({1522, 1, 19});
    // Only the opening line is checked: the name, its meaning, then a line break.
    EXPECT_TRUE(box(window, "txtVeintena").startsWith(QStringLiteral("Nemontemi: Empty Days.\n")));
}

// Each period's text ends with where it comes from; a trecena the sources give other rulers names
// them with their sources, in the language spoken.
TEST_F(DayCountWindowTest, ThePeriodsNameTheirSources) {
    struct Case {
        Language language;
        HistoricalDate date;
        const char *trecenaOthers; // nullptr: the sources agree
        // The last paragraph of the trecena's text, in the case's language.
        const char *trecenaSources;
    };
    const Case cases[] = {
        {Language::English, {2012, 12, 21}, nullptr, "Sources: Codex Borbonicus."},
        {Language::English,
         {2012, 11, 21},
         "Other readings: Tonatiuh (Codex Vaticanus A (R\u00edos)) and Huitzilopochtli "
         "(Sahag\u00fan, Florentine Codex, Book 4).",
         "Sources: Codex Borbonicus; Codex Vaticanus A (R\u00edos); Sahag\u00fan, Florentine "
         "Codex, Book 4."},
        {Language::Spanish,
         {2012, 11, 21},
         "Otras lecturas: Tonatiuh (C\u00f3dice Vaticano A (R\u00edos)) y Huitzilopochtli "
         "(Sahag\u00fan, C\u00f3dice Florentino, libro 4).",
         "Fuentes: C\u00f3dice Borb\u00f3nico; C\u00f3dice Vaticano A (R\u00edos); "
         "Sahag\u00fan, C\u00f3dice Florentino, libro 4."},
    };
    for (const Case &day : cases) {
        // The language lasts for one iteration only. Each case opens its window in its own
        // language, and the scope's end restores the language before the next case.
        ScopedLanguage language{day.language};
        DayCountWindow *window = open(day.date);
        // Paragraphs are separated by a blank line, and the sources always come last.
        const QStringList paragraphs = box(window, "txtTrecena").split(QStringLiteral("\n\n"));
        EXPECT_EQ(paragraphs.last(), QString::fromUtf8(day.trecenaSources));
        // Where the sources disagree, the other readings must be one of the paragraphs. Where they
        // agree, the text must be exactly two paragraphs: the body and the sources.
        if (day.trecenaOthers)
            EXPECT_TRUE(paragraphs.contains(QString::fromUtf8(day.trecenaOthers)))
                << box(window, "txtTrecena").toStdString();
        else
            EXPECT_EQ(paragraphs.size(), 2);
        // The lord's and the veintena's texts are checked only by the first word of their last
        // paragraph, in the language spoken.
        for (const char *text : {"txtNightLord", "txtVeintena"})
            EXPECT_TRUE(
                box(window, text)
                    .split(QStringLiteral("\n\n"))
                    .last()
                    .startsWith(day.language == Language::English ? u"Sources: " : u"Fuentes: "))
                << text;
        window->close();
    }
}

// ---- The dates it takes ----

struct FormatCase {
    const char *what;
    const char *typed;
    const char *shown;
    // nullptr where the day of the count is not checked, as for the edge dates of the range and of
    // the reform.
    const char *day;
};

// Every accepted form must come back as the single full form "day Month year". Slashed numbers are
// read month first in English, unlike in the Spanish test below.
const FormatCase formats[] = {
    {"full month name", "21 December 2012", "21 December 2012", "4 Xochitl"},
    {"short month name", "21 Dec 2012", "21 December 2012", "4 Xochitl"},
    {"any case and spacing", "  21   december  2012 ", "21 December 2012", "4 Xochitl"},
    {"month first", "December 21, 2012", "21 December 2012", "4 Xochitl"},
    {"ISO", "2012-12-21", "21 December 2012", "4 Xochitl"},
    {"in numbers, month first as in English", "12/21/2012", "21 December 2012", "4 Xochitl"},
    {"the first day there is", "0001-01-01", "1 January 1", nullptr},
    {"the last day there is", "9999-12-31", "31 December 9999", nullptr},
    {"the last Julian day", "4 October 1582", "4 October 1582", nullptr},
    {"the first Gregorian day", "15 October 1582", "15 October 1582", nullptr},
    {"a Julian leap day the Gregorian calendar lacks", "29 February 1500", "29 February 1500",
     nullptr},
};

class DateFormat : public DayCountWindowTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(DateFormat, IsReadAndShownInFull) {
    // Opens on 1 January 2000, so the shown text must come from what was typed.
    DayCountWindow *window = open({2000, 1, 1});
    type(window, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(dateBox(window)->text(), QString::fromLatin1(GetParam().shown));
    EXPECT_FALSE(control<QLabel>(window, "lblDateProblem")->isVisible());
    if (GetParam().day) {
        EXPECT_EQ(label(window, "lblDay"), QString::fromLatin1(GetParam().day));
    }
}

INSTANTIATE_TEST_SUITE_P(DayCount, DateFormat, testing::ValuesIn(formats), NamedAfterWhat());

struct RefusedCase {
    const char *what;
    const char *typed;
    const char *reason; // part of what the window says
};

// Each reason is only a fragment of the message. The three unreadable inputs share the hint
// listing the accepted forms.
const RefusedCase refusals[] = {
    {"no such day", "31 February 2013", "February 2013 has no day 31"},
    {"lost in the reform", "10 October 1582", "10 October 1582 never was"},
    {"year 0", "0000-01-01", "The year 0 is outside 1 to 9999"},
    {"year 10000", "1 January 10000", "The year 10000 is outside 1 to 9999"},
    {"no month 13", "2013-13-01", "There is no month 13"},
    {"unreadable", "next Tuesday", "as 12/21/2012 or as 2012-12-21"},
    {"unknown month", "21 Foo 2012", "as 12/21/2012 or as 2012-12-21"},
    {"empty", "", "as 12/21/2012 or as 2012-12-21"},
};

class RefusedDate : public DayCountWindowTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDate, KeepsTheTextAndTheDayAndSaysWhy) {
    // Opens on the solstice, so the unchanged state after a refusal is known: 4 Xochitl at
    // position 160.
    DayCountWindow *window = open();
    const qint64 before = window->shownDay();
    type(window, QString::fromLatin1(GetParam().typed));

    const QLabel *problem = control<QLabel>(window, "lblDateProblem");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(QString::fromLatin1(GetParam().reason)))
        << problem->text().toStdString();
    // The refused text stays in the box for the person to correct, rather than being replaced by
    // the last good date.
    EXPECT_EQ(dateBox(window)->text(), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(window->shownDay(), before);
    EXPECT_EQ(label(window, "lblDay"), QStringLiteral("4 Xochitl"));
    EXPECT_EQ(grid(window)->shownPosition(), WinterSolsticePosition);

    // A good date typed afterwards must hide the problem label again.
    type(window, QStringLiteral("22 December 2012"));
    EXPECT_FALSE(problem->isVisible()) << "a good date clears the reason";
}

INSTANTIATE_TEST_SUITE_P(DayCount, RefusedDate, testing::ValuesIn(refusals), NamedAfterWhat());

// ---- Previous, Next, Today ----

struct StepCase {
    const char *what;
    HistoricalDate from;
    // Object name of the button to click.
    const char *button;
    const char *shown;
    // Julian dates carry "(Julian)" at the end of the weekday line.
    const char *weekday;
};

// The reform cases move one day yet jump ten calendar dates: Next from 4 October 1582 gives 15
// October, and Previous from 15 October gives back 4 October.
const StepCase steps[] = {
    {"next day", {2012, 12, 21}, "cmdNext", "22 December 2012", "Saturday 22 December 2012"},
    {"previous day",
     {2012, 12, 21},
     "cmdPrevious",
     "20 December 2012",
     "Thursday 20 December 2012"},
    {"next across the reform",
     {1582, 10, 4},
     "cmdNext",
     "15 October 1582",
     "Friday 15 October 1582"},
    {"previous across the reform",
     {1582, 10, 15},
     "cmdPrevious",
     "4 October 1582",
     "Thursday 4 October 1582 (Julian)"},
    {"today from the platform", {2012, 12, 21}, "cmdToday", "15 June 2026", "Monday 15 June 2026"},
};

class StepButton : public DayCountWindowTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepButton, MovesTheWholeWindow) {
    DayCountWindow *window = open(GetParam().from);
    click(window, GetParam().button);
    EXPECT_EQ(dateBox(window)->text(), QString::fromLatin1(GetParam().shown));
    EXPECT_EQ(label(window, "lblWeekday"), QString::fromLatin1(GetParam().weekday));
    // The grid mark must follow the same fixed day the labels show, at the position dayInCount
    // gives for it.
    const DayInCount day = dayInCount(window->shownDay());
    EXPECT_EQ(grid(window)->shownPosition(), day.position);
    // The returns line starts with the day's name, which ties it to the day now shown.
    EXPECT_TRUE(label(window, "lblReturns").startsWith(label(window, "lblDay")));
}

INSTANTIATE_TEST_SUITE_P(DayCount, StepButton, testing::ValuesIn(steps), NamedAfterWhat());

TEST_F(DayCountWindowTest, TodayIsThePlatformsToday) {
    // Overrides the fixture's today before the window opens. The Today button must take this date.
    desktop.todayDate = QDate(1999, 3, 7);
    DayCountWindow *window = open();
    click(window, "cmdToday");
    EXPECT_EQ(dateBox(window)->text(), QStringLiteral("7 March 1999"));
    // After Today, the shown mark and the today mark are on one cell.
    EXPECT_EQ(grid(window)->todayPosition(), grid(window)->shownPosition());
}

TEST_F(DayCountWindowTest, GoesNoFurtherThanTheYears1To9999) {
    DayCountWindow *window = open({1, 1, 1});
    // Previous on the first day there is leaves the day where it is and shows the problem label
    // instead.
    click(window, "cmdPrevious");
    EXPECT_EQ(dateBox(window)->text(), QStringLiteral("1 January 1"));
    EXPECT_TRUE(control<QLabel>(window, "lblDateProblem")->isVisible());

    type(window, QStringLiteral("31 December 9999"));
    // Next on the last day there is also stays. The returns line then says that the day does not
    // come round again.
    click(window, "cmdNext");
    EXPECT_EQ(dateBox(window)->text(), QStringLiteral("31 December 9999"));
    EXPECT_TRUE(label(window, "lblReturns").contains(QStringLiteral("does not come round again")));
}

// A day of the count typed in the date box goes to the next date it falls on after the day
// shown; what is no day of the count is refused as a date would be.
TEST_F(DayCountWindowTest, FindsTheNextDateOfADayOfTheCount) {
    const struct {
        const char *typed;
        const char *date;
    } finds[] = {
        {"1 Xochitl", "10 May 2013"},          // 140 days after 4 Xochitl
        {"4 xochitl", "7 September 2013"},     // in any case; the day shown comes round 260 on
        {"  5 Cipactli ", "22 December 2012"}, // the very next day
    };
    // A fresh window per find, each opened on the solstice, because the search starts after the
    // day shown.
    for (const auto &find : finds) {
        DayCountWindow *window = open(WinterSolstice2012);
        type(window, QString::fromLatin1(find.typed));
        EXPECT_EQ(dateBox(window)->text(), QLatin1String(find.date)) << find.typed;
        EXPECT_TRUE(label(window, "lblDateProblem").isEmpty()) << find.typed;
        window->close();
    }
    DayCountWindow *window = open(WinterSolstice2012);
    // Refused inputs: numbers outside 1 to 13, a sign's meaning used in place of its name, and a
    // sign with no number. After each, the solstice stays shown.
    for (const char *wrong : {"14 Xochitl", "0 Cipactli", "1 Flower", "Xochitl"}) {
        type(window, QString::fromLatin1(wrong));
        EXPECT_EQ(label(window, "lblDateProblem"),
                  QStringLiteral("Type a date as 21 December 2012, as 12/21/2012 or as "
                                 "2012-12-21, or a day of the count as 1 Xochitl."))
            << wrong;
        EXPECT_EQ(window->shownDay(), fixedFromHistorical(WinterSolstice2012)) << wrong;
    }
    // On the last day there is, no later date remains, so even the first day of the count cannot
    // be found.
    window->showDay(fixedFromHistorical({9999, 12, 31}));
    type(window, QStringLiteral("1 Cipactli"));
    EXPECT_EQ(label(window, "lblDateProblem"),
              QStringLiteral("1 Cipactli does not come round again before 31 December 9999."));
    EXPECT_EQ(window->shownDay(), fixedFromHistorical({9999, 12, 31}));
}

// Under Tena the sixth nemontemi of 25 February 2021 repeats 7 Calli: the window says so, a
// return passes over it, a typed day and a click on the grid find the day the count came to.
TEST_F(DayCountWindowTest, FollowsTenasCountWhereItStandsStill) {
    // Tena's model is shared state. It is put back with choose({}) at the end of the test.
    countModelChoice().choose(
        {correlationNamed(u"tena"), LordsRule::Restart, DefaultMayaCorrelation});
    DayCountWindow *window = open({2021, 2, 25});
    EXPECT_EQ(label(window, "lblDay"), QStringLiteral("7 Calli"));
    EXPECT_TRUE(label(window, "lblYearDay").contains(QStringLiteral("day 6 of 6")));
    EXPECT_TRUE(label(window, "lblYearDay").contains(QStringLiteral("stands still")));
    // The return is counted in calendar days: 25 February 2021 plus 260 days is 12 November 2021.
    EXPECT_TRUE(label(window, "lblReturns")
                    .startsWith(QStringLiteral("7 Calli returns on 12 November 2021, in 260 days")))
        << label(window, "lblReturns").toStdString();

    // From 23 February the next 7 Calli is the 24th, the first after the day shown, not the repeat
    // on the 25th.
    window->showDay(fixedFromHistorical({2021, 2, 23}));
    type(window, QStringLiteral("7 Calli"));
    EXPECT_EQ(dateBox(window)->text(), QStringLiteral("24 February 2021"));
    CountGrid *count = grid(window);
    // The cell of 7 Calli. Its two neighbours are clicked next.
    const int calli = count->shownPosition();
    // The cell after 7 Calli must lead to 26 February, passing over the 25th that repeats 7 Calli.
    QTest::mouseClick(count, Qt::LeftButton, {}, count->cellRect(calli + 1).center());
    EXPECT_EQ(dateBox(window)->text(), QStringLiteral("26 February 2021"));
    // The cell before 7 Calli must lead to 23 February.
    QTest::mouseClick(count, Qt::LeftButton, {}, count->cellRect(calli - 1).center());
    EXPECT_EQ(dateBox(window)->text(), QStringLiteral("23 February 2021"));
    // Puts the shared choice back so later tests see the Caso correlation they expect.
    countModelChoice().choose({});
}

// Beside the Aztec counts, the Maya count of the day, with its correlation and the older
// spelling of its names, and a line on how the days are counted.
TEST_F(DayCountWindowTest, GivesTheMayaCountAndSaysHowTheDaysAreCounted) {
    DayCountWindow *window = open(WinterSolstice2012);
    EXPECT_EQ(label(window, "lblMayaDay"),
              QStringLiteral("Maya count (Goodman-Martínez-Thompson correlation, 584283): Long "
                             "Count 13.0.0.0.0; Calendar Round 4 Ajaw 3 K'ank'in, in the older "
                             "spelling 4 Ahau 3 Kankin; Lord of the Night G9."));
    // One day on, the Long Count's last place and the Calendar Round each advance by one.
    click(window, "cmdNext");
    EXPECT_TRUE(label(window, "lblMayaDay")
                    .contains(QStringLiteral("13.0.0.0.1; Calendar Round 5 Imix 4 K'ank'in")))
        << label(window, "lblMayaDay").toStdString();
    EXPECT_TRUE(label(window, "lblCountedBy")
                    .startsWith(QStringLiteral("Aztec count by the Caso correlation, the Lords of "
                                               "the Night starting again with each count")));
    EXPECT_TRUE(label(window, "lblCountedBy").contains(QStringLiteral("midnight")));
}

// ---- The grid of the count ----

struct GridKeyCase {
    const char *what;
    int from;
    Qt::Key key;
    // The position the mark must reach.
    int to;
    // How far the shown fixed day must move, signed.
    int days;
};

// Positions wrap mod 260. Right from 260 gives 1; Page Down from 255 gives 268, which is 8; Page
// Up from 8 gives -5, which is 255. Right and Down, and Left and Up, move one day each.
const GridKeyCase gridKeys[] = {
    {"Right into the next trecena", 13, Qt::Key_Right, 14, 1},
    {"Down into the next trecena", 13, Qt::Key_Down, 14, 1},
    {"Left back into the trecena before", 14, Qt::Key_Left, 13, -1},
    {"Up back into the trecena before", 14, Qt::Key_Up, 13, -1},
    {"Page Down a trecena on", 13, Qt::Key_PageDown, 26, 13},
    {"Page Up a trecena back", 26, Qt::Key_PageUp, 13, -13},
    {"Right past the end of the count", 260, Qt::Key_Right, 1, 1},
    {"Left before the start of the count", 1, Qt::Key_Left, 260, -1},
    {"Page Down past the end of the count", 255, Qt::Key_PageDown, 8, 13},
    {"Page Up before the start of the count", 8, Qt::Key_PageUp, 255, -13},
};

class GridKey : public DayCountWindowTest, public testing::WithParamInterface<GridKeyCase> {};

TEST_P(GridKey, MovesTheDayAndTheMark) {
    const GridKeyCase &step = GetParam();
    const qint64 solstice = fixedFromHistorical(WinterSolstice2012);
    DayCountWindow *window = open();
    // fixedAtPosition places the window on step.from within the solstice's round. The ASSERT below
    // checks it landed there.
    window->showDay(fixedAtPosition(solstice, WinterSolsticePosition, step.from));
    CountGrid *count = grid(window);
    ASSERT_EQ(count->shownPosition(), step.from);
    const qint64 before = window->shownDay();

    QTest::keyClick(count, step.key);
    EXPECT_EQ(count->shownPosition(), step.to);
    EXPECT_EQ(window->shownDay(), before + step.days);
    // The returns line begins with the two words of the day's name; for example, "4 Xochitl
    // returns on…" gives "4 Xochitl". Both labels must have followed the key.
    EXPECT_EQ(label(window, "lblDay"), label(window, "lblReturns").section(' ', 0, 1));
    // The grid's accessible name is the day and the weekday line, so a screen reader hears each
    // move.
    EXPECT_EQ(accessibleName(count),
              label(window, "lblDay") + QStringLiteral(", ") + label(window, "lblWeekday"));
}

INSTANTIATE_TEST_SUITE_P(DayCount, GridKey, testing::ValuesIn(gridKeys), NamedAfterWhat());

// A move repaints only the cells it leaves and reaches: what the screen then holds must be what a
// whole new drawing of the count gives, the mark gone from the old day and on the new one.
TEST_F(DayCountWindowTest, AMoveLeavesTheCountAsAFreshDrawingWould) {
    DayCountWindow *window = open();
    // Waits until the window is on screen, since the images below are read from the screen and not
    // drawn off screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    CountGrid *count = grid(window);
    // The grid's rectangle in window coordinates, cut out of each grab of the whole window.
    const QRect place(count->mapTo(window, QPoint(0, 0)), count->size());
    const auto onScreen = [&] {
        // Lets pending paints reach the screen before grabbing.
        QCoreApplication::processEvents();
        return window->screen()->grabWindow(window->winId()).toImage().copy(place);
    };
    const QImage before = onScreen();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left}) {
        QTest::keyClick(count, key);
        const QImage moved = onScreen();
        // The key must change what is shown, or the comparison below would prove nothing.
        EXPECT_NE(moved, before) << key;
        // repaint draws the whole grid at once. The screen must then equal what the partial update
        // had left.
        count->repaint();
        EXPECT_EQ(moved, onScreen()) << key;
    }
}

// A text the next day shares stays where the person scrolled it; the others change.
TEST_F(DayCountWindowTest, AMoveWithinTheTrecenaLeavesItsTextAsItWas) {
    DayCountWindow *window = open(); // 4 Xochitl, in the trecena 1 Ollin
    auto *trecena = control<QPlainTextEdit>(window, "txtTrecena");
    QScrollBar *scroll = trecena->verticalScrollBar();
    // The trecena's text must be longer than its box, or the scroll position below could not show
    // anything.
    ASSERT_GT(scroll->maximum(), 0) << "the trecena's text should need scrolling";
    scroll->setValue(scroll->maximum());
    const QString lord = box(window, "txtNightLord");

    QTest::keyClick(grid(window), Qt::Key_Right); // 5 Acatl, in the same trecena
    EXPECT_EQ(label(window, "lblTrecena"), QStringLiteral("Trecena 1 Ollin, ruled by Tlazolteotl"));
    // The shared trecena text is not set again, so the scroll stays at the bottom.
    EXPECT_EQ(scroll->value(), scroll->maximum());
    // The Lord of the Night differs on the next day, so that text is replaced.
    EXPECT_NE(box(window, "txtNightLord"), lord);
}

TEST_F(DayCountWindowTest, TheGridLaysTheCountOutInColumnsOfTwentyDays) {
    CountGrid *count = grid(open());
    // Position p sits in column (p - 1) / 20, row (p - 1) % 20.
    const QRect first = count->cellRect(1);
    // Position 2 lies below 1 in column 0, and 20 ends column 0. Then 21 starts column 1 at the
    // top, 260 ends the last column at the bottom, and its cell lies inside the grid.
    EXPECT_EQ(count->cellRect(2).left(), first.left());
    EXPECT_GT(count->cellRect(2).top(), first.top());
    EXPECT_EQ(count->cellRect(20).left(), first.left());
    EXPECT_EQ(count->cellRect(21).top(), first.top());
    EXPECT_GT(count->cellRect(21).left(), first.left());
    EXPECT_EQ(count->cellRect(260).bottom(), count->cellRect(20).bottom());
    EXPECT_TRUE(count->rect().contains(count->cellRect(260)));
    // positionAt inverts cellRect at each cell's centre, at the start, the first trecena's end,
    // the solstice and the end of the count.
    for (int position : {1, 14, 160, 260})
        EXPECT_EQ(count->positionAt(count->cellRect(position).center()), position);
}

TEST_F(DayCountWindowTest, TheCountHasTheKeyboardWhenItOpens) {
    DayCountWindow *window = open();
    // The window must be active for QApplication::focusWidget to report the grid.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), grid(window));
    const qint64 solstice = window->shownDay();
    // The key goes to whatever has focus, so the day moving by one proves the grid holds the
    // keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(window->shownDay(), solstice + 1);
}

TEST_F(DayCountWindowTest, AClickOnACellMovesToThatDay) {
    DayCountWindow *window = open();
    const qint64 solstice = window->shownDay();
    CountGrid *count = grid(window);

    // Cell 1 from position 160 is 159 days back, the start of this round. Cell 260 is 100 days on.
    QTest::mouseClick(count, Qt::LeftButton, {}, count->cellRect(1).center());
    EXPECT_EQ(window->shownDay(), solstice - (WinterSolsticePosition - 1));
    EXPECT_EQ(label(window, "lblDay"), QStringLiteral("1 Cipactli"));
    EXPECT_EQ(count->shownPosition(), 1);
    // A click also gives the grid focus, so arrow keys work straight after it.
    EXPECT_EQ(window->focusWidget(), count) << "a click gives the grid the keyboard";

    QTest::mouseClick(count, Qt::LeftButton, {}, count->cellRect(260).center());
    EXPECT_EQ(window->shownDay(), solstice + (260 - WinterSolsticePosition));
    EXPECT_EQ(label(window, "lblDay"), QStringLiteral("13 Xochitl"));

    // The picture of a sign is no day.
    const qint64 shown = window->shownDay();
    // x = 2 lies in the row head holding the sign's picture, left of the days at cell 5's height.
    // A click there must leave the day unchanged.
    QTest::mouseClick(count, Qt::LeftButton, {}, QPoint(2, count->cellRect(5).center().y()));
    EXPECT_EQ(window->shownDay(), shown);
}

TEST_F(DayCountWindowTest, MarksTheDayShownAndToday) {
    CountGrid *count = grid(open());
    EXPECT_EQ(count->shownPosition(), WinterSolsticePosition);
    EXPECT_EQ(count->todayPosition(), FakeTodayPosition);

    // grab renders the grid into an image without reading the screen, so no exposure wait is
    // needed.
    const QImage drawn = count->grab().toImage();
    const auto colourAt = [&](int position, QPoint offset) {
        const QRect cell = count->cellRect(position);
        return QColor(drawn.pixel(cell.topLeft() + offset));
    };
    // Three pixels in from a cell's corner falls in its fill. x = 2 at half a cell's height falls
    // on the outline, where only today is drawn in the text colour.
    const QPoint inside(3, 3);
    const QPoint onTheOutline(2, count->cellRect(1).height() / 2);
    EXPECT_EQ(colourAt(WinterSolsticePosition, inside), colours::Link) << "filled in gold";
    EXPECT_EQ(colourAt(FakeTodayPosition, onTheOutline), colours::Text) << "outlined";
    EXPECT_EQ(colourAt(FakeTodayPosition, QPoint(5, 5)), colours::Background) << "not filled";
    EXPECT_EQ(colourAt(1, onTheOutline), colours::Background) << "an ordinary day";
}

// ---- The classic sign ----

TEST_F(DayCountWindowTest, NamesTheClassicSignOnlyUnderTheClassicTable) {
    // The shared sign table must start as Classic. This test leaves it Classic again at the end.
    ASSERT_EQ(daySignChoice().table(), DaySignTable::Classic);
    DayCountWindow *window = open();
    const QLabel *classic = control<QLabel>(window, "lblClassicSign");
    EXPECT_TRUE(classic->isVisible());
    EXPECT_EQ(classic->text(),
              QStringLiteral("The reading window shows Tochtli (Dog) for this day."));

    // Switching the table hides the classic line at once and keeps the day shown.
    daySignChoice().choose(DaySignTable::Traditional);
    EXPECT_FALSE(classic->isVisible());
    EXPECT_EQ(label(window, "lblDay"), QStringLiteral("4 Xochitl")) << "the day stays";

    // Previous moves one day under the Traditional table. Back under Classic, the line must name
    // that new day's classic sign, not the one shown before.
    click(window, "cmdPrevious");
    daySignChoice().choose(DaySignTable::Classic);
    EXPECT_TRUE(classic->isVisible());
    EXPECT_EQ(classic->text(),
              QStringLiteral("The reading window shows Atl (Water) for this day."));
}

// ---- Keyboard, closing ----

TEST_F(DayCountWindowTest, EscapeAndCloseCloseIt) {
    // Both ways of closing are tried, each on a fresh window.
    for (const bool byEscape : {true, false}) {
        QPointer<DayCountWindow> window = open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        if (byEscape)
            QTest::keyClick(grid(window), Qt::Key_Escape);
        else
            click(window, "cmdClose");
        settle();
        // The window must be deleted, not just hidden.
        EXPECT_EQ(window, nullptr) << (byEscape ? "Escape" : "Close");
    }
}

TEST_F(DayCountWindowTest, TheDateLabelLeadsToTheDateBox) {
    DayCountWindow *window = open();
    // With the buddy set, the "&" in "&Date" makes Alt+D move focus to the date box.
    EXPECT_EQ(control<QLabel>(window, "lblDate")->buddy(), dateBox(window));
    EXPECT_EQ(control<QLabel>(window, "lblDate")->text(), QStringLiteral("&Date"));
}

// ---- Screen readers ----

TEST_F(DayCountWindowTest, NamesEveryPartForAScreenReader) {
    DayCountWindow *window = open();
    // Every control needs a name. The parts listed below also need a description.
    EXPECT_EQ(unnamedControls(window), QStringList());
    for (const char *name :
         {"txtDate",      "cmdPrevious",    "cmdNext",        "cmdToday",   "lblDay",
          "lblWeekday",   "picSign",        "lblSignMeaning", "txtSign",    "lblSignGod",
          "txtSignGod",   "lblClassicSign", "lblTrecena",     "txtTrecena", "lblNightLord",
          "txtNightLord", "lblYearDay",     "txtVeintena",    "lblReturns", "grdCount",
          "cmdClose"}) {
        QWidget *part = control<QWidget>(window, name);
        EXPECT_FALSE(accessibleName(part).trimmed().isEmpty()) << name;
        EXPECT_FALSE(accessibleDescription(part).trimmed().isEmpty()) << name;
    }
    CountGrid *count = grid(window);
    // The grid names the shown day and its weekday line.
    EXPECT_EQ(accessibleName(count), QStringLiteral("4 Xochitl, Friday 21 December 2012"));
    EXPECT_TRUE(accessibleDescription(count).contains(QStringLiteral("Page Down")));
    // The TabFocus bit must be set, so Tab reaches the grid, as TabWalks expects.
    EXPECT_EQ(count->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

// ---- The count as a table for a screen reader ----

// The twenty signs heading the rows, as the window names them.
const char *const SignRows[CountGrid::Rows] = {
    "Cipactli", "Ehecatl",       "Calli",      "Cuetzpalin", "Coatl",     "Miquiztli", "Mazatl",
    "Tochtli",  "Atl",           "Itzcuintli", "Ozomatli",   "Malinalli", "Acatl",     "Ocelotl",
    "Cuauhtli", "Cozcacuauhtli", "Ollin",      "Tecpatl",    "Quiahuitl", "Xochitl"};

QAccessibleInterface *tableOf(const QWidget *window) {
    // The grid's accessible interface, which tests address as a table.
    return accessible(control<CountGrid>(window, "grdCount"));
}

// The cell of the day at `position` as a screen reader finds it: in the row of its sign and the
// column of its twenty days.
QAccessibleInterface *cellAt(QAccessibleInterface *table, int position) {
    // Position 160 gives row 19 (Xochitl) and column 7, and position 5 gives row 4 (Coatl) and
    // column 0. Row r holds positions r + 1, r + 21, … up to r + 241.
    return table->tableInterface()->cellAt((position - 1) % CountGrid::Rows,
                                           (position - 1) / CountGrid::Rows);
}

QString cellName(const QWidget *window, int position) {
    return cellAt(tableOf(window), position)->text(QAccessible::Name);
}

void press(QAccessibleInterface *cell) {
    // The press action, as a screen reader would send it, rather than a mouse click.
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(DayCountWindowTest, AScreenReaderMeetsTheCountAsATableOfTheSigns) {
    DayCountWindow *window = open();
    QAccessibleInterface *count = tableOf(window);
    // The role and the table interface are ASSERTed before use, since everything below goes
    // through them.
    ASSERT_EQ(count->role(), QAccessible::Table);
    QAccessibleTableInterface *table = count->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    // 20 signs by 13 columns of twenty days gives the 260 children.
    EXPECT_EQ(table->columnCount(), 13);
    EXPECT_EQ(count->childCount(), 260);
    EXPECT_EQ(count->text(QAccessible::Name), QStringLiteral("4 Xochitl, Friday 21 December 2012"));

    for (int row = 0; row < CountGrid::Rows; ++row) {
        const QString sign = QString::fromLatin1(SignRows[row]);
        EXPECT_EQ(table->rowDescription(row), sign);
        // The first and last columns of each row are checked.
        for (int column : {0, 12}) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            // Takes the text before the comma, then the words after the first space: "4 Xochitl,
            // Friday…" gives "Xochitl". Each cell's sign must match its row.
            EXPECT_EQ(cell->text(QAccessible::Name).section(u',', 0, 0).section(u' ', 1), sign)
                << "a day of the row's own sign";
            const QList<QAccessibleInterface *> heads =
                cell->tableCellInterface()->rowHeaderCells();
            ASSERT_EQ(heads.size(), 1);
            EXPECT_EQ(heads[0]->role(), QAccessible::RowHeader);
            EXPECT_EQ(heads[0]->text(QAccessible::Name), sign);
        }
    }
}

TEST_F(DayCountWindowTest, TheTableGivesItsCellsRowByRowAndKeepsThemWhileTheWindowLasts) {
    DayCountWindow *window = open();
    QAccessibleInterface *count = tableOf(window);
    QAccessibleTableInterface *table = count->tableInterface();
    // Children run row by row: index i is row i / 13, column i % 13. So index 14 is row 1, column
    // 1, which holds position 22.
    for (int index = 0; index < 260; ++index) {
        QAccessibleInterface *cell = count->child(index);
        ASSERT_NE(cell, nullptr) << index;
        EXPECT_EQ(cell, table->cellAt(index / 13, index % 13)) << index;
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), index / 13) << index;
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), index % 13) << index;
        EXPECT_EQ(count->indexOfChild(cell), index);
        EXPECT_EQ(cell->parent(), count);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
    }
    // Indexes outside 0 to 259 give null, and the table is no child of itself.
    EXPECT_EQ(count->child(260), nullptr);
    EXPECT_EQ(count->child(-1), nullptr);
    EXPECT_EQ(count->indexOfChild(count), -1);

    QAccessibleInterface *first = count->child(0);
    QAccessibleInterface *head = first->tableCellInterface()->rowHeaderCells().value(0);
    // Moving the day must keep the same cell and header objects, so a screen reader's references
    // stay valid.
    click(window, "cmdNext");
    EXPECT_EQ(count->child(0), first) << "one object for a cell, whatever the day shown";
    EXPECT_EQ(first->tableCellInterface()->rowHeaderCells().value(0), head);

    // The ids are kept rather than the pointers, which point at deleted objects once the window
    // goes. Looking the ids up afterwards must find nothing.
    const QAccessible::Id cellId = QAccessible::uniqueId(first);
    const QAccessible::Id headId = QAccessible::uniqueId(head);
    delete window;
    settle();
    EXPECT_EQ(QAccessible::accessibleInterface(cellId), nullptr) << "the cells go with the grid";
    EXPECT_EQ(QAccessible::accessibleInterface(headId), nullptr);
}

TEST_F(DayCountWindowTest, EachCellLiesWhereTheGridDrawsIt) {
    DayCountWindow *window = open();
    CountGrid *count = grid(window);
    QAccessibleInterface *table = tableOf(window);
    for (int position : {1, 20, 21, 160, 260}) {
        const QRect drawn = count->cellRect(position);
        // Accessible rectangles are in screen coordinates, so the drawn cell is mapped to global
        // before comparing.
        const QRect onScreen(count->mapToGlobal(drawn.topLeft()), drawn.size());
        QAccessibleInterface *cell = cellAt(table, position);
        EXPECT_EQ(cell->rect(), onScreen) << position;
        // childAt also takes screen coordinates. Hitting a cell's centre must return that same
        // cell.
        EXPECT_EQ(table->childAt(onScreen.center().x(), onScreen.center().y()), cell) << position;
    }
    // The sign's name lies over its picture, at the head of its row.
    QAccessibleInterface *fifth = cellAt(table, 5);
    // The row head spans from the grid's left edge to the row's first cell, at the row's height.
    // No day answers a hit there.
    const QRect head = fifth->tableCellInterface()->rowHeaderCells().value(0)->rect();
    EXPECT_EQ(head.top(), fifth->rect().top());
    EXPECT_EQ(head.height(), fifth->rect().height());
    EXPECT_EQ(head.left(), count->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(head.right() + 1, fifth->rect().left());
    EXPECT_EQ(table->childAt(head.center().x(), head.center().y()), nullptr) << "no day there";
}

struct CellNameCase {
    const char *what;
    HistoricalDate shown;
    int position;
    const char *name;
    // Only the Spanish cases set it; the rest read in English.
    bool spanish = false;
};

// Today is 15 June 2026, 1 Cuetzpalin, position 144.
// clang-format off
const CellNameCase cellNames[] = {
    {"the day shown", WinterSolstice2012, 160, "4 Xochitl, Friday 21 December 2012"},
    {"the first cell", WinterSolstice2012, 1, "1 Cipactli, Sunday 15 July 2012"},
    {"the last cell", WinterSolstice2012, 260, "13 Xochitl, Sunday 31 March 2013"},
    {"the next day in the Julian calendar", {1521, 8, 13}, 106,
     "2 Miquiztli, Wednesday 14 August 1521 (Julian)"},
    {"the day before the reform", {1582, 10, 15}, 77, "12 Ollin, Thursday 4 October 1582 (Julian)"},
    {"today", {2026, 6, 10}, 144, "1 Cuetzpalin, Monday 15 June 2026, today"},
    {"today shown", {2026, 6, 15}, 144, "1 Cuetzpalin, Monday 15 June 2026, today"},
    {"today's place in another round of the count", WinterSolstice2012, 144,
     "1 Cuetzpalin, Wednesday 5 December 2012, the same day of the count as today"},
    {"a day before the year 1", {1, 1, 1}, 1, "1 Cipactli, before 1 January 1"},
    {"a day after the year 9999", {9999, 12, 31}, 260, "13 Xochitl, after 31 December 9999"},
    {"the day shown in Spanish", WinterSolstice2012, 160,
     "4 Xochitl, viernes 21 de diciembre de 2012", true},
    {"a Julian day in Spanish", {1521, 8, 13}, 106,
     "2 Miquiztli, miércoles 14 de agosto de 1521 (juliano)", true},
    {"today in Spanish", {2026, 6, 10}, 144, "1 Cuetzpalin, lunes 15 de junio de 2026, hoy", true},
    {"today's place in another round in Spanish", WinterSolstice2012, 144,
     "1 Cuetzpalin, miércoles 5 de diciembre de 2012, el mismo día de la cuenta que hoy", true},
    {"a day before the year 1 in Spanish", {1, 1, 1}, 1, "1 Cipactli, antes del 1 de enero de 1",
     true},
    {"a day after the year 9999 in Spanish", {9999, 12, 31}, 260,
     "13 Xochitl, después del 31 de diciembre de 9999", true},
};
// clang-format on

class CellName : public DayCountWindowTest, public testing::WithParamInterface<CellNameCase> {};

TEST_P(CellName, SaysItsDayAndDate) {
    // An optional, so English cases need no ScopedLanguage. Once emplaced, the language lasts to
    // the end of the test.
    std::optional<ScopedLanguage> language;
    if (GetParam().spanish)
        language.emplace(Language::Spanish);
    DayCountWindow *window = open(GetParam().shown);
    EXPECT_EQ(cellName(window, GetParam().position), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(DayCount, CellName, testing::ValuesIn(cellNames), NamedAfterWhat());

TEST_F(DayCountWindowTest, OnlyTheDayShownIsSelectedAndHasTheKeyboard) {
    DayCountWindow *window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QAccessibleInterface *count = tableOf(window);
    QAccessibleTableInterface *table = count->tableInterface();
    // Collects every position from 1 to 260 whose cell reports itself selected.
    const auto selected = [&] {
        std::vector<int> positions;
        for (int position = 1; position <= 260; ++position)
            if (cellAt(count, position)->state().selected)
                positions.push_back(position);
        return positions;
    };
    EXPECT_EQ(selected(), std::vector<int>{WinterSolsticePosition});
    EXPECT_EQ(table->selectedCellCount(), 1);
    EXPECT_EQ(table->selectedCells(), QList{cellAt(count, WinterSolsticePosition)});
    EXPECT_TRUE(cellAt(count, WinterSolsticePosition)->tableCellInterface()->isSelected());
    EXPECT_TRUE(cellAt(count, WinterSolsticePosition)->state().focused);
    EXPECT_EQ(count->focusChild(), cellAt(count, WinterSolsticePosition));

    // Page Down from 160 gives 173, which becomes both the only selected cell and the focused one.
    QTest::keyClick(grid(window), Qt::Key_PageDown);
    EXPECT_EQ(selected(), std::vector<int>{WinterSolsticePosition + 13});
    EXPECT_EQ(table->selectedCells(), QList{cellAt(count, WinterSolsticePosition + 13)});
    EXPECT_FALSE(cellAt(count, WinterSolsticePosition)->state().focused);
    EXPECT_TRUE(cellAt(count, WinterSolsticePosition + 13)->state().focused);

    // With the keyboard in the date box, the cell stays selected but loses focus, and the table
    // reports no focused child.
    dateBox(window)->setFocus();
    EXPECT_TRUE(cellAt(count, WinterSolsticePosition + 13)->state().selected);
    EXPECT_FALSE(cellAt(count, WinterSolsticePosition + 13)->state().focused)
        << "the keyboard is in the date box";
    EXPECT_EQ(count->focusChild(), nullptr);
}

struct PressCase {
    const char *what;
    HistoricalDate from;
    int position;
    const char *shown;
    const char *day;
    // The press is expected to be refused, leaving the date and the day as they were.
    bool refused = false;
};

// The last case: 1 January 1 is 9 Cipactli, position 61 (60 mod 13 = 8, so number 9; 60 mod 20 =
// 0, the Cipactli row). Cell 1 is therefore 60 days before the year 1 and is refused.
const PressCase presses[] = {
    {"an earlier day", WinterSolstice2012, 1, "15 July 2012", "1 Cipactli"},
    {"a later day", WinterSolstice2012, 260, "31 March 2013", "13 Xochitl"},
    {"the day shown", WinterSolstice2012, WinterSolsticePosition, "21 December 2012", "4 Xochitl"},
    {"back across the reform", {1582, 10, 15}, 77, "4 October 1582", "12 Ollin"},
    {"a day before the year 1", {1, 1, 1}, 1, "1 January 1", "9 Cipactli", true},
};

class PressedCell : public DayCountWindowTest, public testing::WithParamInterface<PressCase> {};

TEST_P(PressedCell, ShowsItsDayAsAClickOnItDoes) {
    const PressCase &pressed = GetParam();
    DayCountWindow *window = open(pressed.from);
    QAccessibleInterface *cell = cellAt(tableOf(window), pressed.position);
    // Press must be the only action the cell offers.
    ASSERT_NE(cell->actionInterface(), nullptr);
    EXPECT_EQ(cell->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(cell->actionInterface()->localizedActionDescription(
                  QAccessibleActionInterface::pressAction()),
              QStringLiteral("Shows this day"));
    // The name is read before pressing so it can be compared with the grid's name afterwards.
    const QString name = cell->text(QAccessible::Name);
    press(cell);

    EXPECT_EQ(dateBox(window)->text(), QString::fromLatin1(pressed.shown));
    EXPECT_EQ(label(window, "lblDay"), QString::fromLatin1(pressed.day));
    EXPECT_EQ(control<QLabel>(window, "lblDateProblem")->isVisible(), pressed.refused);
    if (!pressed.refused) {
        EXPECT_EQ(grid(window)->shownPosition(), pressed.position);
        EXPECT_TRUE(cell->state().selected);
        EXPECT_EQ(accessibleName(grid(window)), name) << "the grid says the day pressed";
    }

    // A second window, clicked on the same cell, must end on the same day as the pressed one,
    // refusal included.
    DayCountWindow *clicked = open(pressed.from);
    CountGrid *count = grid(clicked);
    QTest::mouseClick(count, Qt::LeftButton, {}, count->cellRect(pressed.position).center());
    EXPECT_EQ(window->shownDay(), clicked->shownDay());
}

INSTANTIATE_TEST_SUITE_P(DayCount, PressedCell, testing::ValuesIn(presses), NamedAfterWhat());

TEST_F(DayCountWindowTest, TheCellsTakeTheirNewDatesWhenTheCountTurnsOver) {
    DayCountWindow *window = open();
    // 100 days on from position 160 reaches 260, the last cell of the round.
    window->showDay(window->shownDay() + 100);
    ASSERT_EQ(grid(window)->shownPosition(), 260);
    // In that round, cell 2 is 16 July 2012 and cell 259 is 30 March 2013.
    EXPECT_EQ(cellName(window, 2), QStringLiteral("2 Ehecatl, Monday 16 July 2012"));
    EXPECT_EQ(cellName(window, 259), QStringLiteral("12 Quiahuitl, Saturday 30 March 2013"));

    // Right from 260 wraps to 1, which is 1 April 2013 and starts a new round. Every cell's date
    // moves 260 days on: cell 259 becomes 1 April plus 258 days, 15 December 2013.
    QTest::keyClick(grid(window), Qt::Key_Right);
    ASSERT_EQ(grid(window)->shownPosition(), 1);
    EXPECT_EQ(cellName(window, 1), QStringLiteral("1 Cipactli, Monday 1 April 2013"));
    EXPECT_EQ(cellName(window, 2), QStringLiteral("2 Ehecatl, Tuesday 2 April 2013"));
    EXPECT_EQ(cellName(window, 259), QStringLiteral("12 Quiahuitl, Sunday 15 December 2013"));
    EXPECT_EQ(accessibleName(grid(window)), cellName(window, 1));
}

// ---- Layout ----

// What a 1280 x 800 screen leaves a window below a panel, with its title bar.
const QSize Screen1280By800(1280, 800 - 48 - 40);

// Sizes a person may give the window, from its least to a 1280 x 800 screen's whole.
struct SizeCase {
    const char *what;
    // A function of the opened window, since its least size and size hint are known only once it
    // exists.
    std::function<QSize(const QWidget *window)> size;
};

const SizeCase sizes[] = {
    {"its least size", [](const QWidget *window) { return window->minimumSize(); }},
    {"the size it asks for", [](const QWidget *window) { return window->sizeHint(); }},
    {"a whole 1280 x 800 screen", [](const QWidget *) { return Screen1280By800; }},
    {"narrow and tall",
     [](const QWidget *window) { return QSize(window->minimumWidth(), Screen1280By800.height()); }},
    {"wide and low",
     [](const QWidget *window) { return QSize(Screen1280By800.width(), window->minimumHeight()); }},
};

class WindowSize : public DayCountWindowTest, public testing::WithParamInterface<SizeCase> {
  protected:
    // The width and height of a cell, as one number.
    static qreal cellShape(const CountGrid *count) {
        // Width over height of the last cell: a 60 x 20 cell gives 3.0.
        const QRect cell = count->cellRect(CountGrid::Positions);
        return qreal(cell.width()) / cell.height();
    }
};

TEST_P(WindowSize, ShowsEveryControlWhole) {
    // Both languages are tried, each window deleted at the end of its round so the next one starts
    // alone.
    for (Language language : {Language::English, Language::Spanish}) {
        ScopedLanguage speaking(language);
        DayCountWindow *window = open();
        const QSize size = GetParam().size(window);
        resizeTo(window, size);
        SCOPED_TRACE(language == Language::Spanish ? "Spanish" : "English");
        // The window must take exactly the size asked for. A minimum it could not go below would
        // show here.
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(clippedControls(window), std::vector<std::string>());
        EXPECT_EQ(overlappingControls(window), std::vector<std::string>());
        EXPECT_EQ(unfitTexts(window), QStringList());
        delete window;
    }
}

// The count is as tall as the window lets it be, with cells of one shape at every size; the texts
// take the width it leaves, up to the grid.
TEST_P(WindowSize, TheCountGrowsWithTheWindowAndTheTextsTakeTheRest) {
    DayCountWindow *window = open();
    CountGrid *count = grid(window);
    resizeTo(window, window->minimumSize());
    // The grid's size, the cell shape and the texts' width at the least window, as the baselines
    // for the size under test.
    const QSize least = count->size();
    const qreal shape = cellShape(count);
    const int textsWidth = control<QWidget>(window, "txtVeintena")->width();

    resizeTo(window, GetParam().size(window));
    EXPECT_GE(count->width(), least.width());
    EXPECT_GE(count->height(), least.height());
    // The cells keep their shape to within 0.05 at every size.
    EXPECT_NEAR(cellShape(count), shape, 0.05);
    const QRect texts = control<QWidget>(window, "txtVeintena")->geometry();
    const int edge = window->width() - count->geometry().right();
    EXPECT_LE(edge, 12) << "the grid stands at the window's edge";
    EXPECT_LE(count->x() - texts.right(), 12) << "the texts reach to the grid";
    const int grown = window->width() - window->minimumWidth();
    const int tallerBy = window->height() - window->minimumHeight();
    // The cells keep their shape, so the grid can grow taller only when the window gives both more
    // height and more width.
    if (tallerBy > 0 && grown > 0) {
        EXPECT_GT(count->height(), least.height()) << "the grid takes the height";
    }
    // If the window widened by more than the grid did, the texts must have taken the difference.
    if (grown > count->width() - least.width()) {
        EXPECT_GT(texts.width(), textsWidth) << "the texts take the width the grid leaves";
    }
}

INSTANTIATE_TEST_SUITE_P(DayCount, WindowSize, testing::ValuesIn(sizes), NamedAfterWhat());

// A 1280 x 800 screen holds the window with a panel and a title bar, at the size it asks for and at
// its least, in either language.
TEST_F(DayCountWindowTest, FitsA1280By800Screen) {
    for (Language language : {Language::English, Language::Spanish}) {
        ScopedLanguage speaking(language);
        DayCountWindow *window = open();
        const QLayout *content = control<QWidget>(window, "pnlDayCount")->layout();
        // The content's preferred width, and the height it needs at that width: what it takes to
        // show everything without scrolling.
        const QSize asked(content->totalSizeHint().width(),
                          content->totalHeightForWidth(content->totalSizeHint().width()));
        // The content's need, the least size and the opening size must each fit the screen's room.
        for (const QSize size : {asked, window->minimumSize(), window->size()}) {
            EXPECT_LE(size.width(), Screen1280By800.width());
            EXPECT_LE(size.height(), Screen1280By800.height());
        }
        // Where the screen holds the window, it shows everything with no scroll bar, as it opens
        // and at its least size.
        const auto *scrolled = control<QScrollArea>(window, "scrDayCount");
        // At the opening size and at the least size, neither scroll bar may show.
        for (const QSize size : {window->size(), window->minimumSize()}) {
            resizeTo(window, size);
            EXPECT_FALSE(scrolled->verticalScrollBar()->isVisible())
                << size.width() << "x" << size.height();
            EXPECT_FALSE(scrolled->horizontalScrollBar()->isVisible())
                << size.width() << "x" << size.height();
        }
        delete window;
    }
}

TEST_F(DayCountWindowTest, TabWalksTheDateTheCountTheTextsThenClose) {
    DayCountWindow *window = open();
    QWidget *widget = dateBox(window);
    QStringList order{widget->objectName()};
    // Follows 13 Tab stops, skipping widgets that Tab does not reach. The 14th name, txtDate
    // again, shows the chain wraps back to the start.
    for (int i = 0; i < 13; ++i) {
        widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order,
              QStringList({"txtDate", "cmdPrevious", "cmdNext", "cmdToday", "grdCount", "txtSign",
                           "txtSignGod", "txtTrecena", "txtNightLord", "txtVeintena",
                           "cmdCorrelation", "cmdExportCalendar", "cmdClose", "txtDate"}));
}

// Every sign, trecena, Lord of the Night and veintena, a Julian year's longest weekday line, and
// the longest reasons for a refusal.
TEST_F(DayCountWindowTest, NoLabelIsCutOffOnAnyDayOfAYear) {
    // 1500 is a Julian leap year (29 February 1500 is accepted above), so the 366 fixed days from
    // 1 January cover all of it.
    DayCountWindow *window = open({1500, 1, 1});
    const qint64 first = window->shownDay();
    QStringList clipped;
    for (qint64 fixed = first; fixed < first + 366; ++fixed) {
        window->showDay(fixed);
        clipped << clippedLabels(window);
    }
    clipped.removeDuplicates();
    EXPECT_EQ(clipped, QStringList());

    // The refusal messages must also fit, each left shown by type().
    for (const char *refused : {"10 October 1582", "next Tuesday", "31 September 2013"}) {
        type(window, QString::fromLatin1(refused));
        EXPECT_EQ(clippedLabels(window), QStringList()) << refused;
    }
}

// ---- In Spanish ----

class DayCountInSpanish : public DayCountWindowTest {
  protected:
    // A member, so Spanish lasts for the whole test and ends with the fixture.
    ScopedLanguage spanish{Language::Spanish};
};

struct SpanishDayCase {
    const char *what;
    HistoricalDate date;
    const char *shown;
    const char *weekday;
    const char *yearDay;
    // nullptr fields, here and in yearDay, are not checked.
    const char *returns;
};

// clang-format off
const SpanishDayCase spanishDays[] = {
    {"the winter solstice of 2012", {2012, 12, 21}, "21 de diciembre de 2012",
     "Viernes 21 de diciembre de 2012", "17 Tozoztontli (Pequeña vigilia), en el año 1 Calli",
     "4 Xochitl vuelve el 7 de septiembre de 2013, en 260 días; luego, el 25 de mayo de 2014 y el 9 "
     "de febrero de 2015"},
    {"a Julian date", {1521, 8, 13}, "13 de agosto de 1521", "Martes 13 de agosto de 1521 (juliano)",
     "2 Xocotlhuetzi (Caída del fruto), en el año 3 Calli",
     "1 Coatl vuelve el 30 de abril de 1522, en 260 días; luego, el 15 de enero de 1523 y el 2 de "
     "octubre de 1523"},
    {"a nemontemi day", {1522, 1, 19}, "19 de enero de 1522", "Domingo 19 de enero de 1522 (juliano)",
     "Nemontemi, día 1 de 5, después del año 3 Calli (así los nombra el programa; "
     "Calendrical Calculations no les da nombre de año)",
     nullptr},
    {"the last day there is", {9999, 12, 31}, "31 de diciembre de 9999",
     "Viernes 31 de diciembre de 9999", nullptr,
     "5 Cipactli no vuelve antes del 31 de diciembre de 9999"},
};
// clang-format on

class SpanishDay : public DayCountInSpanish, public testing::WithParamInterface<SpanishDayCase> {};

TEST_P(SpanishDay, ComposesEveryLineInSpanish) {
    const SpanishDayCase &expected = GetParam();
    DayCountWindow *window = open(expected.date);
    EXPECT_EQ(dateBox(window)->text(), QString::fromUtf8(expected.shown));
    EXPECT_EQ(label(window, "lblWeekday"), QString::fromUtf8(expected.weekday));
    if (expected.yearDay) {
        EXPECT_EQ(label(window, "lblYearDay"), QString::fromUtf8(expected.yearDay));
    }
    if (expected.returns) {
        EXPECT_EQ(label(window, "lblReturns"), QString::fromUtf8(expected.returns));
    }
    // Within a line the weekday is written small, as Spanish writes it.
    const QString weekday = label(window, "lblWeekday");
    // "Viernes 21 de …" becomes "viernes 21 de …" after "4 Xochitl, ", matching the grid's name.
    EXPECT_EQ(accessibleName(grid(window)), label(window, "lblDay") + QStringLiteral(", ") +
                                                weekday.at(0).toLower() + weekday.mid(1));
}

INSTANTIATE_TEST_SUITE_P(DayCount, SpanishDay, testing::ValuesIn(spanishDays), NamedAfterWhat());

TEST_F(DayCountInSpanish, CaptionsSignsAndPeriodsAreSpanish) {
    DayCountWindow *window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("El día en su cuenta"));
    // Object names paired with their Spanish captions. The "&" marks each access key.
    const std::pair<const char *, const char *> buttons[] = {{"cmdPrevious", "&Anterior"},
                                                             {"cmdNext", "&Siguiente"},
                                                             {"cmdToday", "&Hoy"},
                                                             {"cmdClose", "&Cerrar"}};
    for (const auto &[name, text] : buttons)
        EXPECT_EQ(control<QPushButton>(window, name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(label(window, "lblDate"), QStringLiteral("&Fecha"));
    EXPECT_EQ(label(window, "lblSignMeaning"), QStringLiteral("Flor"));
    EXPECT_EQ(label(window, "lblTrecena"),
              QStringLiteral("Trecena 1 Ollin, regida por Tlazolteotl"));
    EXPECT_EQ(label(window, "lblNightLord"),
              QStringLiteral("Señor de la Noche: Tlazolteotl, séptima de los nueve"));
    EXPECT_EQ(label(window, "lblClassicSign"),
              QStringLiteral("La ventana de lectura muestra Tochtli (Perro) para este día."));
    EXPECT_TRUE(
        box(window, "txtVeintena").startsWith(QStringLiteral("Tozoztontli: Pequeña vigilia.")));
    EXPECT_EQ(accessibleName(control<QWidget>(window, "picSign")),
              QStringLiteral("Imagen del signo Xochitl"));
    EXPECT_EQ(accessibleName(dateBox(window)), QStringLiteral("Fecha"));
    EXPECT_EQ(accessibleName(grid(window)),
              QStringLiteral("4 Xochitl, viernes 21 de diciembre de 2012"));
    // The description names the key as Spanish keyboards label it.
    EXPECT_TRUE(accessibleDescription(grid(window)).contains(QStringLiteral("Av Pág")));
    EXPECT_EQ(cellAt(tableOf(window), 1)
                  ->actionInterface()
                  ->localizedActionDescription(QAccessibleActionInterface::pressAction()),
              QStringLiteral("Muestra este día"));
    EXPECT_EQ(accessibleDescription(control<QWidget>(window, "cmdClose")),
              QStringLiteral("Cierra esta ventana"));
}

// The date box takes back what it shows, Spanish month names and their starts, and the English
// ones still.
TEST_F(DayCountInSpanish, ReadsSpanishDatesAndExplainsInSpanish) {
    DayCountWindow *window = open({2000, 1, 1});
    // Each of the six forms must read back as the Spanish full form. Slashed numbers are read day
    // first here.
    for (const char *typed : {"21 de diciembre de 2012", "21 dic 2012", "diciembre 21, 2012",
                              "21 December 2012", "2012-12-21", "21/12/2012"}) {
        type(window, QString::fromUtf8(typed));
        EXPECT_EQ(dateBox(window)->text(), QStringLiteral("21 de diciembre de 2012")) << typed;
        EXPECT_EQ(label(window, "lblDay"), QStringLiteral("4 Xochitl")) << typed;
    }
    type(window, QStringLiteral("21 de foo de 2012"));
    EXPECT_EQ(label(window, "lblDateProblem"),
              QStringLiteral("Escriba una fecha como 21 de diciembre de 2012, como 21/12/2012 o "
                             "como 2012-12-21, o un día de la cuenta como 1 Xochitl."));
    // In Spanish the day comes first: 12/21/2012 has no month 21.
    type(window, QStringLiteral("12/21/2012"));
    EXPECT_FALSE(label(window, "lblDateProblem").isEmpty());

    // A day one past the range, given through showDay, must give the range message rather than a
    // date.
    window->showDay(fixedFromHistorical({9999, 12, 31}) + 1);
    EXPECT_EQ(label(window, "lblDateProblem"),
              QStringLiteral("Los calendarios de esta ventana van del 1 de enero de 1 al 31 de "
                             "diciembre de 9999."));
}

// Spanish is longer than English; at the window's least size every text must still fit, in a
// Julian year and in a year of ours.
TEST_F(DayCountInSpanish, EveryTextFitsOnAnyDayOfAYear) {
    DayCountWindow *window = open({1500, 1, 1});
    // Both years use one window. cutOverAYear shrinks it back to its least size on each call.
    for (int year : {1500, 2025})
        EXPECT_EQ(cutOverAYear(window, year).join(u'\n').toStdString(), "") << year;
}

TEST_F(DayCountWindowTest, EveryTextFitsOnAnyDayOfAYear) {
    DayCountWindow *window = open({1500, 1, 1});
    for (int year : {1500, 2025})
        EXPECT_EQ(cutOverAYear(window, year).join(u'\n').toStdString(), "") << year;
}

TEST_F(DayCountWindowTest, SpeaksEnglishAgainOnceSpanishEnds) {
    {
        ScopedLanguage spanish(Language::Spanish);
        // A Spanish window is made and deleted within the scope. The window opened after it must
        // be English throughout.
        delete open();
    }
    DayCountWindow *window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("The Day in Its Count"));
    EXPECT_EQ(dateBox(window)->text(), QStringLiteral("21 December 2012"));
    EXPECT_EQ(label(window, "lblWeekday"), QStringLiteral("Friday 21 December 2012"));
    EXPECT_EQ(label(window, "lblSignMeaning"), QStringLiteral("Flower"));
    EXPECT_EQ(label(window, "lblYearDay"),
              QStringLiteral("17 Tozoztontli (Little Vigil), in the year 1 Calli"));
}

} // namespace
