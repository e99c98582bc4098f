// The choice of the models the calendar counts by: each model offered with its account and
// sources, the choice kept across starts by OK and left as it was by Cancel, and the calendar
// window counting by it at once.
#include "tests/support/window_test.h"
#include "ui/correlationwindow.h"
#include "ui/daycountwindow.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace tonalmatic;

namespace {

class CorrelationWindowTest : public WindowTest {
  protected:
    static QRadioButton *option(const QWidget *window, const char *name) {
        auto *found = window->findChild<QRadioButton *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Chooses Nicholson's layout, the unbroken Lords and Lounsbury's Maya correlation, then
    // presses `button`.
    static void chooseAndPress(CorrelationWindow *window, const char *button) {
        option(window, "optCorrelation_caso-nicholson")->click();
        option(window, "optLordsContinuous")->click();
        option(window, "optMaya_584285")->click();
        window->findChild<QAbstractButton *>(QLatin1String(button))->click();
        settle();
    }

    void TearDown() override {
        countModelChoice().choose({}); // the default again for the tests after
        WindowTest::TearDown();
    }
};

TEST_F(CorrelationWindowTest, OffersEachModelWithItsAccountAndTheChoiceInForce) {
    auto *window = new CorrelationWindow;
    window->show();
    for (const char *name :
         {"optCorrelation_caso", "optCorrelation_caso-nicholson", "optLordsRestart",
          "optLordsContinuous", "optMaya_584283", "optMaya_584285", "optMaya_584286"}) {
        const QRadioButton *choice = option(window, name);
        // What a screen reader says of a choice is its account, with its sources for a model.
        EXPECT_FALSE(choice->accessibleDescription().isEmpty()) << name;
    }
    EXPECT_TRUE(option(window, "optCorrelation_caso")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Sources: Alfonso Caso, Los calendarios "
                                             "prehispánicos (1967)")));
    EXPECT_TRUE(option(window, "optCorrelation_caso")->isChecked());
    EXPECT_TRUE(option(window, "optLordsRestart")->isChecked());
    EXPECT_TRUE(option(window, "optMaya_584283")->isChecked());
    // The accounts are shown too, under their choices.
    QStringList shown;
    for (const QLabel *label : window->findChildren<QLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.join(' ').contains(QStringLiteral("H. B. Nicholson")));
}

TEST_F(CorrelationWindowTest, OkKeepsTheChoiceForTheNextStartAndCancelLeavesIt) {
    auto *cancelled = new CorrelationWindow;
    cancelled->show();
    chooseAndPress(cancelled, "cmdCancel");
    EXPECT_TRUE(countModelChoice().model() == CountModel{});

    auto *window = new CorrelationWindow;
    window->show();
    chooseAndPress(window, "cmdOK");
    const CountModel chosen{&Correlations[1], LordsRule::Continuous, 584285};
    EXPECT_TRUE(countModelChoice().model() == chosen);
    CountModelChoice nextStart;
    nextStart.load();
    EXPECT_TRUE(nextStart.model() == chosen);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(CorrelationWindowTest, ASettingsFileThatRefusesTheChoiceIsTold) {
    ASSERT_TRUE(desktop.refuseSettingsWrites(executableBaseName()));
    countModelChoice().load();
    auto *window = new CorrelationWindow;
    window->show();
    chooseAndPress(window, "cmdOK");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("could not be kept")));
    EXPECT_EQ(countModelChoice().model().lords, LordsRule::Continuous); // for this run
}

// The calendar window counts by the choice as soon as it is made: Nicholson's layout puts 22
// October 2025 among the nemontemi of 13 Calli, where Caso's puts it on 20 Izcalli of 1 Tochtli.
TEST_F(CorrelationWindowTest, TheCalendarWindowCountsByTheChoiceAtOnce) {
    auto *calendar = new DayCountWindow({2025, 10, 22});
    calendar->show();
    const auto text = [calendar](const char *name) {
        return calendar->findChild<QLabel *>(QLatin1String(name))->text();
    };
    EXPECT_TRUE(text("lblYearDay").startsWith(QStringLiteral("20 Izcalli")))
        << text("lblYearDay").toStdString();
    EXPECT_TRUE(text("lblNightLord").contains(QStringLiteral("Chalchiuhtlicue")));

    auto *window = new CorrelationWindow(calendar);
    window->show();
    chooseAndPress(window, "cmdOK");
    EXPECT_EQ(text("lblYearDay"),
              QStringLiteral("Nemontemi, day 5 of 5, after the year 13 Calli (named so here; "
                             "Calendrical Calculations names no year for them)"));
    EXPECT_TRUE(text("lblNightLord").contains(QStringLiteral("Tepeyollotl")));
    EXPECT_TRUE(text("lblMayaDay").contains(QStringLiteral("Lounsbury correlation, 584285")));
    EXPECT_TRUE(text("lblCountedBy")
                    .startsWith(QStringLiteral("Aztec count by the Caso-Nicholson correlation, the "
                                               "Lords of the Night running on unbroken")));
}

// The calendar window's button asks the navigator for the choice.
TEST_F(CorrelationWindowTest, TheCalendarWindowsButtonAsksForIt) {
    auto *calendar = new DayCountWindow({2025, 10, 22});
    calendar->show();
    RecordingNavigator recorder;
    calendar->findChild<QAbstractButton *>(QStringLiteral("cmdCorrelation"))->click();
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, RecordingNavigator::Request::Correlation);
    EXPECT_EQ(recorder.requests[0].from, calendar);
}

} // namespace
