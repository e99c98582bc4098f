// The program's whole life with its real windows on a fake desktop: closing the main or the
// result window leaves the refer-a-friend window, window switches keep it hidden, and closing
// it ends the program.
#include "app/program.h"
#include "shell/lifecycle.h"
#include "tests/support/case_names.h"
#include "tests/support/window_test.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/resultwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tonalmatic;

namespace {

const QStringList OnlyReferFriend{QStringLiteral("frmNagScreen2")};

class LifeTest : public WindowTest {
  protected:
    void SetUp() override {
        installNavigator();
        startProgram();
    }

    static MainWindow *mainWindow() { return topLevel<MainWindow>("frmMain"); }
    static ResultWindow *resultWindow() { return topLevel<ResultWindow>("frmAztecAstrology"); }
    static ReferFriendWindow *referWindow() { return topLevel<ReferFriendWindow>("frmNagScreen2"); }

    static void calculate() {
        mainWindow()->findChild<QLineEdit *>("txtName")->setText(QStringLiteral("Ana"));
        mainWindow()->calculate();
    }

    // The program ended: no window is left and each request to end said 0.
    void expectEnded() {
        EXPECT_TRUE(visibleWindows().isEmpty());
        EXPECT_EQ(referWindow(), nullptr);
        EXPECT_EQ(mainWindow(), nullptr);
        ASSERT_FALSE(desktop.exitStatuses.isEmpty());
        EXPECT_EQ(desktop.exitStatuses.count(0), desktop.exitStatuses.size());
    }
};

// Each window is closed by its close box or by its Exit: the menu entry of the main and result
// windows, the button of refer-a-friend.
enum class Closing { CloseBox, Exit };

void PrintTo(Closing closing, std::ostream *out) {
    *out << (closing == Closing::CloseBox ? "close box" : "Exit");
}

class ClosingTest : public LifeTest, public testing::WithParamInterface<Closing> {
  protected:
    void closeByHand(QWidget *window) {
        if (GetParam() == Closing::CloseBox)
            window->close();
        else if (auto *exit = window->findChild<QAction *>("mnuExit"))
            exit->trigger();
        else
            window->findChild<QPushButton *>("cmdClose")->click();
    }
};

TEST_P(ClosingTest, ClosingTheMainWindowLeavesOnlyReferAFriend) {
    closeByHand(mainWindow());
    EXPECT_EQ(visibleWindows(), OnlyReferFriend);
    EXPECT_TRUE(desktop.exitStatuses.isEmpty()); // the program goes on
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_P(ClosingTest, ClosingTheResultWindowLeavesOnlyReferAFriend) {
    calculate();
    closeByHand(resultWindow());
    EXPECT_EQ(visibleWindows(), OnlyReferFriend);
    EXPECT_TRUE(desktop.exitStatuses.isEmpty());
}

TEST_P(ClosingTest, ClosingReferAFriendEndsTheProgram) {
    mainWindow()->close();
    closeByHand(referWindow());
    expectEnded();
}

INSTANTIATE_TEST_SUITE_P(ByHand, ClosingTest, testing::Values(Closing::CloseBox, Closing::Exit),
                         NamedAfterWhat());

TEST_F(LifeTest, WindowSwitchesKeepReferAFriendHidden) {
    calculate();
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmAztecAstrology")});
    ASSERT_NE(referWindow(), nullptr); // made by the switch, then hidden
    resultWindow()->goBack();
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmMain")});
    EXPECT_TRUE(desktop.exitStatuses.isEmpty());
}

TEST_F(LifeTest, ReferAFriendKeepsWhatItHadWhenShownAgain) {
    desktop.nextDraws = {0.6}; // drawn when the window is made: appeal 2
    calculate();
    ReferFriendWindow *made = referWindow();
    ASSERT_NE(made, nullptr);
    const QString appeal = made->findChild<QLabel *>("Label2")->text();
    made->findChild<QLineEdit *>("txtName")->setText(QStringLiteral("Rosa"));
    desktop.nextDraws = {0.0}; // a window made again would show appeal 0

    resultWindow()->goBack();
    mainWindow()->close();
    EXPECT_EQ(visibleWindows(), OnlyReferFriend);
    EXPECT_EQ(referWindow(), made);
    EXPECT_EQ(made->findChild<QLabel *>("Label2")->text(), appeal);
    EXPECT_EQ(made->findChild<QLineEdit *>("txtName")->text(), QStringLiteral("Rosa"));
}

TEST_F(LifeTest, EndingFromAHiddenReferAFriendClosesTheOtherWindowsToo) {
    calculate(); // refer-a-friend exists, hidden, behind the result window
    ExitProgram();
    expectEnded();
    EXPECT_EQ(resultWindow(), nullptr);
}

TEST_F(LifeTest, EnterRightAfterReferAFriendOpensPressesExit) {
    mainWindow()->close();
    settle(); // the closing finishes and refer-a-friend takes the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(referWindow()));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("cmdClose"));
    QTest::keyClick(focus, Qt::Key_Return);
    expectEnded();
}

} // namespace
