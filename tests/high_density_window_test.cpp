// The result window on a screen that scales by 2 (run with QT_SCALE_FACTOR=2): every picture is
// drawn from its rendering at twice the size, and its box keeps its size in layout units.
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/resultwindow.h"

#include <QLabel>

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

} // namespace
