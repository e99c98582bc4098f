// Start-up in its order: the refusal of a second copy, the reminder before any window, and the
// branding draw on the first main window.
#include "app/program.h"
#include "shell/daysignchoice.h"
#include "shell/lifecycle.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/updatereminder.h"
#include "shell/weblinks.h"
#include "tests/support/branding.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/brandingdraw.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QFile>
#include <QLineEdit>

#include <cmath>
#include <optional>

using namespace tonalmatic;

namespace {

struct DrawCase {
    double r;
    int n;
};

TEST(CoBrandDraw, RoundsHalvesToTheEvenNeighbour) {
    constexpr double Tiny = 1e-9;
    const DrawCase cases[] = {
        {0.0, 1},
        {1.0 / 12 - Tiny, 1},
        {1.0 / 12 + Tiny, 2},
        {0.25, 2}, // 2.5: down to the even 2
        {0.5, 4},
        {0.75, 6}, // 5.5: up to the even 6
        {11.0 / 12 - Tiny, 6},
        {11.0 / 12 + Tiny, 7},
        {std::nextafter(1.0, 0.0), 7},
    };
    for (const DrawCase &c : cases)
        EXPECT_EQ(coBrandNumber(c.r), c.n) << "r = " << c.r;
}

TEST(CoBrandDraw, OddBringsTheCoBrandForwardEvenTheFullBrandSevenNothing) {
    const BrandInFront expected[] = {BrandInFront::CoBrand, BrandInFront::FullBrand,
                                     BrandInFront::CoBrand, BrandInFront::FullBrand,
                                     BrandInFront::CoBrand, BrandInFront::FullBrand,
                                     BrandInFront::AsBuilt};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(brandInFrontFor(n), expected[n - 1]) << n;
}

// Start-up with windows that only note what was asked of them.
class StartUpTest : public testing::Test {
  protected:
    StartUpWindows windows() {
        return {[this] {
                    ++mainWindowsShown;
                    questionsBeforeMainWindow = desktop.messages.size();
                    addressesBeforeMainWindow = desktop.openedAddresses.size();
                    tableAtMainWindow = daySignChoice().table();
                },
                [this] { brandingDraws << mainWindowsShown; }};
    }

    FakePlatform desktop;
    int mainWindowsShown = 0;
    qsizetype questionsBeforeMainWindow = -1;
    qsizetype addressesBeforeMainWindow = -1;
    QList<int> brandingDraws; // each with the number of main windows shown before it
    std::optional<DaySignTable> tableAtMainWindow;
};

TEST_F(StartUpTest, ASecondCopyOnlySaysSoAndEnds) {
    desktop.anotherCopyRunning = true;
    runStartUp(windows());

    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Application is already running"));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(desktop.exitStatuses, QList<int>{0});
    EXPECT_EQ(mainWindowsShown, 0);
    EXPECT_TRUE(brandingDraws.isEmpty());
    EXPECT_EQ(desktop.seeds, 0);
    EXPECT_FALSE(QFile::exists(desktop.settingsFile(executableBaseName()))); // no setting touched
}

TEST_F(StartUpTest, ASecondCopySaysSoInTheLanguageSpoken) {
    const ScopedLanguage spanish(Language::Spanish);
    desktop.anotherCopyRunning = true;
    runStartUp(windows());

    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("La aplicación ya se está ejecutando"));
    EXPECT_EQ(desktop.exitStatuses, QList<int>{0});
    EXPECT_EQ(mainWindowsShown, 0);
}

TEST_F(StartUpTest, FirstRunShowsTheMainWindowWithoutAQuestion) {
    runStartUp(windows());

    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(SettingsStore().ReadSetting(ReminderDayKey), QStringLiteral("2026-06-15"));
    EXPECT_EQ(desktop.seeds, 1);
    EXPECT_EQ(mainWindowsShown, 1);
    EXPECT_EQ(brandingDraws, QList<int>{1}); // once, on the main window just shown
    EXPECT_TRUE(desktop.exitStatuses.isEmpty());
}

TEST_F(StartUpTest, TheReminderAndItsPageComeBeforeTheMainWindow) {
    SettingsStore().WriteSetting(ReminderDayKey, QStringLiteral("2026-05-01"));
    desktop.nextAnswers = {MessageAnswer::Yes};
    runStartUp(windows());

    EXPECT_EQ(questionsBeforeMainWindow, 1);
    EXPECT_EQ(addressesBeforeMainWindow, 1);
    EXPECT_EQ(desktop.openedAddresses, QList<QUrl>{addressOf(LinkAction::DownloadPage)});
    EXPECT_EQ(mainWindowsShown, 1);
}

TEST_F(StartUpTest, TheDaySignChoiceOfTheLastRunHoldsFromTheFirstWindow) {
    SettingsStore().WriteSetting(DaySignTableKey, QStringLiteral("Traditional"));
    runStartUp(windows());
    EXPECT_EQ(tableAtMainWindow, DaySignTable::Traditional);

    SettingsStore().WriteSetting(DaySignTableKey, QStringLiteral("Classic"));
    runStartUp(windows());
    EXPECT_EQ(tableAtMainWindow, DaySignTable::Classic);
}

// Puts one label of the branding band in front on every main window as it shows, before the
// draw: a draw that should bring the other forward then shows whether it did.
class InFrontBeforeTheDraw : public QObject {
  public:
    explicit InFrontBeforeTheDraw(const char *label) : m_label(label) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *window = qobject_cast<MainWindow *>(watched))
                window->findChild<QWidget *>(m_label)->raise();
        return false;
    }

  private:
    const char *m_label;
};

// The same with the program's own windows.
class ProgramStartTest : public WindowTest {
  protected:
    // The label in front on the start-up main window, with `inFrontBefore` in front when the draw
    // comes, or the labels as built.
    QString brandInFrontAfterStart(double draw, const char *inFrontBefore = nullptr) {
        desktop.nextDraws = {draw};
        std::optional<InFrontBeforeTheDraw> before;
        if (inFrontBefore)
            before.emplace(inFrontBefore);
        startProgram();
        auto *window = topLevel<MainWindow>("frmMain");
        return window ? brandInFront(window) : QString();
    }
};

struct BrandDraw {
    const char *what;
    double draw;
    const char *inFrontBefore; // nullptr: as built, the full brand in front
    const char *inFrontAfter;
};

void PrintTo(const BrandDraw &c, std::ostream *out) {
    *out << c.what;
}

class BrandDrawTest : public ProgramStartTest, public testing::WithParamInterface<BrandDraw> {};

TEST_P(BrandDrawTest, PutsItsLabelInFront) {
    const BrandDraw &c = GetParam();
    EXPECT_EQ(brandInFrontAfterStart(c.draw, c.inFrontBefore), QString::fromLatin1(c.inFrontAfter));
}

// The draw n = 7 moves neither label: the one in front stays, whichever it is.
INSTANTIATE_TEST_SUITE_P(
    Draws, BrandDrawTest,
    testing::Values(
        BrandDraw{"odd brings the co-brand forward", 0.0, nullptr, "lblCobrand"},           // n = 1
        BrandDraw{"even brings the full brand forward", 0.5, "lblCobrand", "lblFullBrand"}, // n = 4
        BrandDraw{"seven leaves the full brand as built", 0.99, nullptr, "lblFullBrand"},
        BrandDraw{"seven leaves the co-brand where it was", 0.99, "lblCobrand", "lblCobrand"}),
    NamedAfterWhat());

TEST_F(ProgramStartTest, AMainWindowAfterBackIsNotDrawnAgain) {
    installNavigator();
    ASSERT_EQ(brandInFrontAfterStart(0.0), QStringLiteral("lblCobrand"));
    desktop.nextDraws = {0.0, 0.0};
    auto *first = topLevel<MainWindow>("frmMain");
    first->findChild<QLineEdit *>("txtName")->setText(QStringLiteral("Ana"));
    first->calculate();
    topLevel<ResultWindow>("frmAztecAstrology")->goBack();

    auto *again = topLevel<MainWindow>("frmMain");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(brandInFront(again), QStringLiteral("lblFullBrand"));
}

TEST_F(ProgramStartTest, ASecondCopyShowsNoWindow) {
    desktop.anotherCopyRunning = true;
    startProgram();
    EXPECT_TRUE(visibleWindows().isEmpty());
    EXPECT_EQ(desktop.exitStatuses, QList<int>{0});
}

} // namespace
