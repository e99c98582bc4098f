// Text a person can read: every text the windows show stands out from what it is drawn on, as
// the windows are drawn, by at least the contrast WCAG 2 asks of text (4.5 : 1, and 3 : 1 for
// large type). A colour given to one control without the background it lies on, a frame that
// loses its fill under white text, a link coloured like its band: each leaves text a person
// cannot make out, though every control still has the colour its own look names.
#include "tests/support/case_names.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/aboutwindow.h"
#include "ui/daycountwindow.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace tonalmatic;

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    // The list form: minmax of two values would hand back references to the dying temporaries.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

// The text's colour against its background within `area` of the drawn window: the background is
// the colour most of the area has, the text the colour that stands out from it most. Edges of
// letters blend the two; somewhere in a word the type shows its full colour.
struct Measured {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1.0;
};

Measured measure(const QImage &picture, const QRect &area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000u];
    Measured measured;
    if (counts.empty())
        return measured;
    measured.background =
        std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->first;
    measured.text = measured.background;
    for (const auto &[colour, count] : counts) {
        const double ratio = contrast(colour, measured.background);
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.text = colour;
        }
    }
    return measured;
}

// Where in `control` its text is drawn, in its own coordinates; empty for a control with no
// text of its own to read.
QRect textArea(const QWidget *control) {
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return {};
        return label->contentsRect();
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        if (frame->title().isEmpty())
            return {};
        // The caption's band, above the line the frame draws round what it holds.
        return {0, 0, frame->width(), frame->fontMetrics().height()};
    }
    if (const auto *line = qobject_cast<const QLineEdit *>(control)) {
        if (line->text().trimmed().isEmpty())
            return {};
        return line->rect().adjusted(3, 3, -3, -3); // inside its frame
    }
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(control)) {
        if (box->toPlainText().trimmed().isEmpty())
            return {};
        return box->viewport()->geometry();
    }
    if (const auto *box = qobject_cast<const QTextEdit *>(control)) {
        if (box->toPlainText().trimmed().isEmpty())
            return {};
        return box->viewport()->geometry();
    }
    return {};
}

// WCAG's large type: 18 points, or 14 points bold (24 and 18.7 pixels at 96 dots per inch).
bool isLarge(const QFont &font) {
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    return pixels >= 24 || (font.bold() && pixels >= 18.6);
}

struct WindowCase {
    const char *what;
    std::function<QWidget *()> open;
};

void PrintTo(const WindowCase &c, std::ostream *out) {
    *out << c.what;
}

QWidget *shown(QWidget *window) {
    window->show();
    return window;
}

const WindowCase windowCases[] = {
    {"main", [] { return shown(new MainWindow); }},
    {"result day sign page",
     [] { return shown(new ResultWindow(calculated(2012, "December", 21))); }},
    {"result day number page",
     [] {
         QWidget *window = shown(new ResultWindow(calculated(2012, "December", 21)));
         window->findChild<QTabBar *>()->setCurrentIndex(1);
         return window;
     }},
    {"report", [] { return shown(new ReportWindow(calculated(2012, "December", 21))); }},
    {"about", [] { return shown(new AboutWindow); }},
    {"refer a friend", [] { return shown(new ReferFriendWindow); }},
    {"day count",
     [] {
         return shown(new DayCountWindow({2012, 12, 21}));
     }},
    // The reason a date is refused shows only then, in a colour of its own.
    {"day count refusing a date",
     [] {
         QWidget *window = shown(new DayCountWindow({2012, 12, 21}));
         auto *date = window->findChild<QLineEdit *>("txtDate");
         date->selectAll();
         QTest::keyClick(date, Qt::Key_Delete);
         QTest::keyClicks(date, QStringLiteral("31 February 2013"));
         QTest::keyClick(date, Qt::Key_Return);
         return window;
     }},
};

class ReadableText : public WindowTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(ReadableText, StandsOutFromWhatItIsDrawnOn) {
    QWidget *window = GetParam().open();
    settle();
    const QImage picture = window->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    int read = 0;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        const QRect own = textArea(control) & control->visibleRegion().boundingRect();
        if (own.isEmpty())
            continue;
        const QRect inWindow(control->mapTo(window, own.topLeft()), own.size());
        const QRect area(QPoint(int(inWindow.left() * scale), int(inWindow.top() * scale)),
                         QSize(int(inWindow.width() * scale), int(inWindow.height() * scale)));
        const Measured measured = measure(picture, area & picture.rect());
        const double needed = isLarge(control->font()) ? 3.0 : 4.5;
        EXPECT_GE(measured.ratio, needed) << control->objectName().toStdString() << ": text "
                                          << QColor(measured.text).name().toStdString() << " on "
                                          << QColor(measured.background).name().toStdString();
        ++read;
    }
    EXPECT_GT(read, 0) << "no text found to read";
}

INSTANTIATE_TEST_SUITE_P(Windows, ReadableText, testing::ValuesIn(windowCases), NamedAfterWhat());

} // namespace
