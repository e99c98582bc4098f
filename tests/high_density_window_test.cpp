// The result and the day-count window on a screen that scales by 2 (run with QT_SCALE_FACTOR=2):
// every picture is drawn from its rendering at twice the size, and its box keeps its size in layout
// units, as does the day-count window, laid out afresh at that scale.
#include "tests/support/fit.h"
#include "tests/support/layout.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/countgrid.h"
#include "ui/daycountwindow.h"
#include "ui/resultwindow.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace tonalmatic;

namespace {

class HighDensityWindowTest : public WindowTest {};

TEST_F(HighDensityWindowTest, PicturesAreSharpAndBoxesKeepTheirLayoutSize) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    auto *window = new ResultWindow(calculated(1950, "March", 1, QStringLiteral("Ada")));
    window->show();

    for (const char *name : {"picDayNo", "picDayNoGod", "picDaySign", "picDaySignGod"}) {
        SCOPED_TRACE(name);
        const QLabel *box = window->findChild<QLabel *>(name);
        const QPixmap picture = box->pixmap();
        EXPECT_EQ(picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(box->size(), picture.deviceIndependentSize().toSize());
        EXPECT_EQ(picture.size(), box->size() * 2);
    }
    // A day sign is 160 units wide whatever the screen.
    EXPECT_EQ(window->findChild<QLabel *>("picDaySign")->width(), 160);
}

TEST_F(HighDensityWindowTest, TheDayCountDrawsItsSignAndItsGridAtTwiceTheSize) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    auto *window = new DayCountWindow({2012, 12, 21});
    window->show();

    const QLabel *picture = control<QLabel>(window, "picSign");
    const QPixmap sign = picture->pixmap();
    EXPECT_EQ(sign.devicePixelRatio(), 2.0);
    EXPECT_EQ(sign.deviceIndependentSize().toSize(), QSize(160, 128));
    EXPECT_EQ(picture->size(), QSize(160, 128)) << "the same layout units";

    // Measured in layout units, the window at its least shows every text whole, and a screen of
    // 2560 x 1600 pixels holds it below a panel as one of 1280 x 800 does at scale 1.
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    EXPECT_EQ(unfitTexts(window), QStringList());
    EXPECT_LE(window->minimumWidth(), 1280);
    EXPECT_LE(window->minimumHeight(), 800 - 48 - 40);
    // This screen, 800 x 800 pixels, holds less than that: the window keeps within it with room
    // for a title bar, and its content scrolls, every control whole within it.
    const QSize room = window->screen()->availableGeometry().size() - QSize(0, 40);
    EXPECT_LE(window->width(), room.width());
    EXPECT_LE(window->height(), room.height());
    auto *scrolled = control<QScrollArea>(window, "scrDayCount");
    const QWidget *content = scrolled->widget();
    std::vector<std::string> clipped = clippedControls(window);
    std::erase(clipped, content->objectName().toStdString());
    EXPECT_EQ(clipped, std::vector<std::string>());
    EXPECT_GE(content->height(), content->minimumSizeHint().height());
    EXPECT_EQ(scrolled->verticalScrollBar()->maximum(),
              content->height() - scrolled->viewport()->height());
    EXPECT_EQ(scrolled->horizontalScrollBar()->maximum(),
              content->width() - scrolled->viewport()->width());

    auto *grid = control<CountGrid>(window, "grdCount");
    const QPixmap drawn = grid->grab();
    EXPECT_EQ(drawn.devicePixelRatio(), 2.0);
    EXPECT_EQ(drawn.size(), grid->size() * 2);
}

} // namespace
