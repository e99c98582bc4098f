// The calendar window on a desktop of two screens, a large one and one of 800 x 600 pixels (run
// with QT_QPA_PLATFORM=offscreen:configfile=tests/support/two_screens.json): its least size is
// the one at which everything shows whole where the screen holds that, and the screen's room
// where it does not, following the window from one screen to the other, and the room of its
// screen as a panel takes or gives it back.
#include "tests/support/window_test.h"
#include "ui/daycountwindow.h"
#include "ui/menus.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace tonalmatic;

namespace {

constexpr int TitleBarRoom = 40;

class TwoScreensTest : public WindowTest {};

QSize roomOn(const QScreen *screen) {
    return screen->availableGeometry().size() - QSize(0, TitleBarRoom);
}

void moveTo(QWidget *window, QScreen *screen) {
    window->windowHandle()->setScreen(screen);
    QCoreApplication::processEvents();
}

// As the desktop reports a panel that leaves the screen `room` for windows.
void leaveRoom(QScreen *screen, const QRect &room) {
    QWindowSystemInterface::handleScreenGeometryChange(screen, screen->geometry(), room);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

DayCountWindow *openCalendarWindow() {
    auto *window = new DayCountWindow({2012, 12, 21});
    window->show();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

TEST_F(TwoScreensTest, TheCalendarWindowFitsTheScreenItIsMovedTo) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with tests/support/two_screens.json";
    QScreen *large = QGuiApplication::screens().at(0);
    QScreen *small = QGuiApplication::screens().at(1);
    ASSERT_EQ(QGuiApplication::primaryScreen(), large);

    DayCountWindow *window = openCalendarWindow();
    ASSERT_TRUE(window);
    auto *scrolled = control<QScrollArea>(window, "scrDayCount");
    const QSize whole = scrolled->widget()->minimumSizeHint();
    ASSERT_FALSE(whole.boundedTo(roomOn(small)) == whole)
        << "the small screen should not hold the window's least size";
    EXPECT_EQ(window->minimumSize(), whole);
    EXPECT_FALSE(scrolled->verticalScrollBar()->isVisible());

    moveTo(window, small);
    EXPECT_EQ(window->minimumSize(), whole.boundedTo(roomOn(small)));
    // Kept within the screen, as a window manager keeps it, the content scrolls to every part.
    window->resize(roomOn(small));
    QCoreApplication::processEvents();
    EXPECT_TRUE(scrolled->verticalScrollBar()->isVisible());
    EXPECT_EQ(scrolled->verticalScrollBar()->maximum(),
              scrolled->widget()->height() - scrolled->viewport()->height());

    moveTo(window, large);
    EXPECT_EQ(window->minimumSize(), whole);
    EXPECT_GE(window->width(), whole.width());
    EXPECT_GE(window->height(), whole.height());
    EXPECT_FALSE(scrolled->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scrolled->horizontalScrollBar()->isVisible());
}

TEST_F(TwoScreensTest, TheCalendarWindowFollowsItsScreensRoom) {
    QScreen *large = QGuiApplication::primaryScreen();
    const QRect wholeScreen = large->availableGeometry();
    DayCountWindow *window = openCalendarWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->screen(), large);
    auto *scrolled = control<QScrollArea>(window, "scrDayCount");
    const QSize whole = scrolled->widget()->minimumSizeHint();
    EXPECT_EQ(window->minimumSize(), whole);

    // A tall panel leaves the large screen less height than the window's least size.
    const QRect belowPanel(wholeScreen.x(), wholeScreen.y() + wholeScreen.height() / 2,
                           wholeScreen.width(), wholeScreen.height() / 2);
    ASSERT_LT(belowPanel.height() - TitleBarRoom, whole.height());
    leaveRoom(large, belowPanel);
    EXPECT_EQ(window->minimumSize(), whole.boundedTo(roomOn(large)));
    window->resize(roomOn(large));
    QCoreApplication::processEvents();
    EXPECT_TRUE(scrolled->verticalScrollBar()->isVisible());

    // The panel gone, everything shows whole again.
    leaveRoom(large, wholeScreen);
    EXPECT_EQ(window->minimumSize(), whole);
    EXPECT_GE(window->height(), whole.height());
    EXPECT_FALSE(scrolled->verticalScrollBar()->isVisible());
    window->close();
}

} // namespace
