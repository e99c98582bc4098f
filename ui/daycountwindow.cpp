#include "ui/daycountwindow.h"

#include "engine/calendar.h"
#include "engine/countcatalogues.h"
#include "engine/countyear.h"
#include "engine/language.h"
#include "engine/mayacount.h"
#include "engine/reading.h"
#include "resources/imagelists.h"
#include "shell/countmodelchoice.h"
#include "shell/daysignchoice.h"
#include "shell/platform.h"
#include "ui/clipboardguard.h"
#include "ui/countgrid.h"
#include "ui/look.h"
#include "ui/navigator.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <array>
#include <optional>

namespace tonalmatic {

namespace {

constexpr int ReturnsShown = 3;
constexpr int ShortestMonthName = 3; // "Dec" is enough to tell December from the rest

// At its least the grid is as large as it always was, twenty rows of 27 pixels: room for a bold
// "13" inside the marks of the day shown and of today. Larger, it keeps the shape of its cells.
constexpr QSize LeastGrid(322, 546);
// What the window asks for where the screen has room: a grid whose days read at a glance, and
// texts wide enough for the longer lines of Spanish.
constexpr int PreferredGridHeight = 600;
constexpr int PreferredTextsWidth = 480;
// Spacing in pixels at 96 dots per inch, as the window always had it.
constexpr int WindowMargin = 8;
constexpr int RowSpacing = 6;      // between the rows of texts, and between the texts and the grid
constexpr int CaptionSpacing = 2;  // between a caption and the text box it heads
constexpr int PictureSpacing = 8;  // between side-by-side parts: the picture, the two sign texts
constexpr int SignLineSpacing = 7; // between the lines beside the sign's picture
constexpr QSize SignPictureSize(160, 128);
// The heights the window's buttons and date box have always had, taller than Qt's own.
constexpr int ButtonHeight = 26;
constexpr int DateBoxHeight = 24;
// A title bar's height, which the screen must hold besides the window.
constexpr int TitleBarRoom = 40;

// The least number of lines each text box shows; the rest of the window's height is shared among
// them in the proportion of these.
constexpr int SignLines = 6;
constexpr int TrecenaLines = 4;
constexpr int NightLordLines = 3;
constexpr int VeintenaLines = 3;
constexpr int MayaDayLines = 4;
constexpr int CountedByLines = 3;

int gridWidthFor(int height) {
    return qRound(height * qreal(LeastGrid.width()) / LeastGrid.height());
}

int gridHeightFor(int width) {
    return qRound(width * qreal(LeastGrid.height()) / LeastGrid.width());
}

// The grid of the count beside the column of texts: the grid as tall as the room and as wide as
// its cells' shape then asks, the texts in the width left over. Where that would leave the texts
// narrower than their widest row, the grid gives up width and height together and keeps to the
// top. A box layout cannot do this: it shares out width without regard to height.
class CountBesideTexts final : public QLayout {
  public:
    CountBesideTexts(QLayout *texts, QWidget *grid) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(RowSpacing);
        addChildLayout(texts);
        m_texts = texts;
        addChildWidget(grid);
        m_grid = new QWidgetItem(grid);
    }

    ~CountBesideTexts() override {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    // Nothing lies here but the texts and the grid it was made with.
    void addItem(QLayoutItem *item) override { delete item; }

    int count() const override { return int(parts().size()); }
    QLayoutItem *itemAt(int index) const override { return parts().value(index); }

    QLayoutItem *takeAt(int index) override {
        QLayoutItem *item = parts().value(index);
        if (item == m_texts)
            m_texts = nullptr;
        else if (item == m_grid)
            m_grid = nullptr;
        invalidate();
        return item;
    }

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

    QSize minimumSize() const override {
        const int width = leastTextsWidth();
        return {width + spacing() + LeastGrid.width(),
                std::max(LeastGrid.height(), textsHeight(width))};
    }

    QSize sizeHint() const override {
        const int width = std::max(PreferredTextsWidth, leastTextsWidth());
        const int height = std::max(PreferredGridHeight, textsHeight(width));
        return {width + spacing() + gridWidthFor(height), height};
    }

    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        if (!m_texts || !m_grid)
            return;
        const int room = rect.width() - spacing() - leastTextsWidth();
        int height = rect.height();
        int width = gridWidthFor(height);
        if (width > room) {
            width = std::max(0, room);
            height = std::min(height, gridHeightFor(width));
        }
        m_grid->setGeometry(QRect(rect.right() + 1 - width, rect.top(), width, height));
        m_texts->setGeometry(
            QRect(rect.left(), rect.top(), rect.width() - width - spacing(), rect.height()));
    }

  private:
    QList<QLayoutItem *> parts() const {
        QList<QLayoutItem *> present;
        for (QLayoutItem *part : {m_texts, m_grid})
            if (part)
                present << part;
        return present;
    }

    int leastTextsWidth() const { return m_texts ? m_texts->minimumSize().width() : 0; }

    // The height the texts need at `width`, every wrapped line whole.
    int textsHeight(int width) const {
        if (!m_texts)
            return 0;
        return m_texts->hasHeightForWidth() ? m_texts->minimumHeightForWidth(width)
                                            : m_texts->minimumSize().height();
    }

    QLayoutItem *m_texts = nullptr;
    QLayoutItem *m_grid = nullptr;
};

// What the screen the window is on holds of a window, with its title bar.
QSize screenRoom(const QWidget *window) {
    const QScreen *shownOn = window->screen();
    return shownOn ? shownOn->availableGeometry().size() - QSize(0, TitleBarRoom)
                   : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// The window's content, as small as everything in it shown whole where the screen has room for
// that, and scrolled in a window the screen can hold where it has not: 800 x 600 at twice the
// scale is smaller than the least size.
class ContentArea final : public QScrollArea {
  public:
    ContentArea(QWidget *content, QWidget *window) : QScrollArea(window) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(content);
        content->installEventFilter(this);
        // Tab walks the controls inside; the area scrolls to whichever has the keyboard.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize minimumSizeHint() const override {
        return widget()->minimumSizeHint().boundedTo(screenRoom(window()));
    }

    QSize sizeHint() const override {
        const QLayout *content = widget()->layout();
        QSize size = content->totalSizeHint();
        if (content->hasHeightForWidth())
            size.setHeight(content->totalHeightForWidth(size.width()));
        return size.boundedTo(screenRoom(window()));
    }

  protected:
    // The content's least size follows its texts; the window's follows it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            fitScreen();
        return QScrollArea::eventFilter(watched, event);
    }

    // And the screen the window is on: when the window is moved to another, and when a panel
    // on it comes, goes or grows.
    void showEvent(QShowEvent *event) override {
        QScrollArea::showEvent(event);
        if (const QWindow *shownOn = window()->windowHandle()) {
            connect(shownOn, &QWindow::screenChanged, this, &ContentArea::followScreen,
                    Qt::UniqueConnection);
            if (!m_screenRoomChanges)
                watchScreenRoom(shownOn->screen());
        }
    }

  private:
    void followScreen(QScreen *screen) {
        watchScreenRoom(screen);
        fitScreen();
    }

    void watchScreenRoom(QScreen *screen) {
        disconnect(m_screenRoomChanges);
        if (screen)
            m_screenRoomChanges =
                connect(screen, &QScreen::availableGeometryChanged, this, &ContentArea::fitScreen);
    }

    // Scroll bars show only where the screen cannot hold the least size, never for a moment's
    // mismatch elsewhere.
    void fitScreen() {
        const QSize least = widget()->minimumSizeHint();
        const bool screenHoldsIt = least.boundedTo(screenRoom(window())) == least;
        const Qt::ScrollBarPolicy policy =
            screenHoldsIt ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        if (verticalScrollBarPolicy() != policy) {
            setHorizontalScrollBarPolicy(policy);
            setVerticalScrollBarPolicy(policy);
        }
        updateGeometry();
    }

    QMetaObject::Connection m_screenRoomChanges;
};

QLabel *label(QWidget *window, const char *name, const QString &text = {}) {
    auto *made = new QLabel(text, window);
    made->setObjectName(QLatin1String(name));
    return made;
}

// Wraps its text within its place, from the top.
QLabel *wrappingLabel(QWidget *window, const char *name) {
    QLabel *wrapping = label(window, name);
    wrapping->setWordWrap(true);
    wrapping->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return wrapping;
}

// Takes its place in the layout when hidden too, so that the texts around it stay put.
void keepPlaceWhenHidden(QWidget *widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void showAtLeastLines(QLabel *label, int lines) {
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing());
}

// Wide enough for its caption with the style's margin on both sides of it, where Qt's own size
// allows for one.
QPushButton *button(QWidget *window, const char *name, const QString &caption) {
    auto *made = new QPushButton(caption, window);
    made->setObjectName(QLatin1String(name));
    made->setMinimumSize(captionWidth(made), ButtonHeight);
    return made;
}

// Read-only, wrapped, scrolling text, as the other windows show their long texts.
QPlainTextEdit *description(QWidget *window, const char *name) {
    auto *box = new QPlainTextEdit(window);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

void showAtLeastLines(QPlainTextEdit *box, int lines) {
    const int margins = qCeil(2 * box->document()->documentMargin()) + 2 * box->frameWidth();
    box->setMinimumHeight(lines * box->fontMetrics().lineSpacing() + margins);
}

QVBoxLayout *column(int spacing) {
    auto *layout = new QVBoxLayout;
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout *row(int spacing) {
    auto *layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    return layout;
}

// Adds a caption and the text box it heads to the column of texts. The two stand in the column
// itself, not in a layout of their own: a layout that holds a wrapping caption asks its column for
// the room it would like as the least it can do with, and the column then squeezes its other rows.
void addCaptioned(QVBoxLayout *texts, QLabel *caption, QPlainTextEdit *text, int stretch) {
    texts->addSpacing(RowSpacing);
    texts->addWidget(caption);
    texts->addSpacing(CaptionSpacing);
    texts->addWidget(text, stretch);
}

// The place of each Lord among the nine. Chalchiuhtlicue and Tlazolteotl are goddesses, so their
// ordinals carry a note of their own: a language that inflects ordinals makes them agree.
struct Ordinal {
    const char *word;
    const char *note;
};
const std::array<Ordinal, LordOfNightCount> LordOrdinals = {{
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "first", "of a god"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "second", "of a god"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "third", "of a god"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "fourth", "of a god"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "fifth", "of a god"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "sixth", "of a goddess"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "seventh", "of a goddess"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "eighth", "of a god"),
    QT_TRANSLATE_NOOP3("tonalmatic::DayCountWindow", "ninth", "of a god"),
}};

// Whether the language writes a date in numbers day first (Spanish 21/12/2012) or month first
// (American English 12/21/2012), as Qt's locale data has it.
bool dayBeforeMonth() {
    const QString format = localeSpoken().dateFormat(QLocale::ShortFormat);
    return format.indexOf(u'd') < format.indexOf(u'M');
}

// A date in numbers in the order of the language, its year in full.
QString numericDateText(const HistoricalDate &date) {
    const QString day = QString::number(date.day);
    const QString month = QString::number(date.month);
    const bool dayFirst = dayBeforeMonth();
    return QStringLiteral("%1/%2/%3")
        .arg(dayFirst ? day : month, dayFirst ? month : day, QString::number(date.year));
}

QString dateFormats() {
    return DayCountWindow::tr("Type a date as 21 December 2012, as %1 or as 2012-12-21, or a day "
                              "of the count as 1 Xochitl.")
        .arg(numericDateText({2012, 12, 21}));
}

qint64 firstDay() {
    return fixedFromHistorical({FirstHistoricalYear, 1, 1});
}

qint64 lastDay() {
    return fixedFromHistorical({LastHistoricalYear, 12, 31});
}

QString withCapital(const QString &text) {
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}

QString dateText(qint64 fixed) {
    return writtenDate(historicalFromFixed(fixed));
}

// Wide enough for the widest date the box shows in the language spoken, as "30 de septiembre de
// 9999", from its first character to its last, and a digit more, so that the date never seems to
// touch the box's edge.
int dateBoxWidth(const QLineEdit *box) {
    constexpr int TextSideMargin = 2; // what QLineEdit keeps clear on either side of its text
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest,
                          metrics.horizontalAdvance(writtenDate({LastHistoricalYear, month, 30})));
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    const QMargins around = box->textMargins() + box->contentsMargins();
    const int spare = metrics.horizontalAdvance(QLatin1Char('0'));
    const QSize text(widest + spare + 2 * TextSideMargin + around.left() + around.right(),
                     metrics.height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, box).width();
}

// Within a line, as a screen reader says it after the day: Spanish writes its weekdays small.
QString weekdayText(qint64 fixed) {
    const QString weekday = localeSpoken().dayName(weekdayOf(fixed), QLocale::LongFormat);
    QString text = DayCountWindow::tr("%1 %2", "the name of a weekday, then a date")
                       .arg(weekday, dateText(fixed));
    if (isJulianDay(fixed))
        return DayCountWindow::tr("%1 (Julian)", "a date in the Julian calendar").arg(text);
    return text;
}

QString dayText(const DayInCount &day) {
    return dayName(day.number, day.sign);
}

// "4 Xochitl, Friday 21 December 2012"
QString spokenDay(const DayInCount &day) {
    return dayText(day) + QStringLiteral(", ") + weekdayText(day.fixed);
}

// The day under the models the person chose.
DayInCount modelDay(qint64 fixed) {
    const CountModel &model = countModelChoice().model();
    return dayInCount(fixed, *model.correlation, model.lords);
}

const Correlation &modelCorrelation() {
    return *countModelChoice().model().correlation;
}

// A day of the grid as a screen reader says it. The grid marks today's place in the count
// wherever the day shown lies, so the mark is today itself only in today's round of the count;
// and the grid's first or last round may run past the years the calendars cover, which have no
// date to say.
QString gridDayName(qint64 fixed, qint64 today) {
    const DayInCount day = modelDay(fixed);
    if (fixed < firstDay())
        return DayCountWindow::tr("%1, before %2",
                                  "a day of the count, then the first date there is")
            .arg(dayText(day), dateText(firstDay()));
    if (fixed > lastDay())
        return DayCountWindow::tr("%1, after %2", "a day of the count, then the last date there is")
            .arg(dayText(day), dateText(lastDay()));
    if (fixed == today)
        return DayCountWindow::tr("%1, today", "a day of the count and its date")
            .arg(spokenDay(day));
    if (day.position == modelDay(today).position)
        return DayCountWindow::tr("%1, the same day of the count as today",
                                  "a day of the count and its date")
            .arg(spokenDay(day));
    return spokenDay(day);
}

// The signs as the window names them, Cipactli first.
QStringList signNames() {
    QStringList names;
    for (int sign = 0; sign < DayNameCount; ++sign)
        names << daySignName(sign);
    return names;
}

// A month by its English name or the one shown, or the start of either, at least three letters:
// "Dec", "sept", "dic".
std::optional<int> monthOfName(const QString &name) {
    if (name.size() < ShortestMonthName)
        return std::nullopt;
    for (const QStringList *months : {&monthNames(), &shownMonthNames()})
        for (int month = 0; month < months->size(); ++month)
            if ((*months)[month].startsWith(name, Qt::CaseInsensitive))
                return month + 1;
    return std::nullopt;
}

// The typed words without those that only join the parts of a date.
QString withoutJoiningWords(const QString &text) {
    const QStringList joining = dateJoiningWords();
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeIf(
        [&](const QString &word) { return joining.contains(word, Qt::CaseInsensitive); });
    return words.join(QLatin1Char(' '));
}

// A date as a person types it: day, month name and year ("21 December 2012", "21 Dec 2012"),
// month name, day and year ("December 21, 2012"), in numbers in the language's order
// ("21/12/2012" in Spanish, "12/21/2012" in English) or ISO ("2012-12-21"). Nothing when it is
// none of these; a date that reads but never was is for checkHistoricalDate to name.
std::optional<HistoricalDate> readDate(const QString &typed) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,5})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression numeric(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{1,5})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})\\.?\\s+([A-Za-z]+)\\.?,?\\s+(\\d{1,5})$"));
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z]+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{1,5})$"));
    const QString text = withoutJoiningWords(typed.simplified());
    if (const QRegularExpressionMatch match = iso.match(text); match.hasMatch())
        return HistoricalDate{match.captured(1).toInt(), match.captured(2).toInt(),
                              match.captured(3).toInt()};
    if (const QRegularExpressionMatch match = numeric.match(text); match.hasMatch()) {
        const bool dayFirst = dayBeforeMonth();
        return HistoricalDate{match.captured(3).toInt(), match.captured(dayFirst ? 2 : 1).toInt(),
                              match.captured(dayFirst ? 1 : 2).toInt()};
    }
    const auto named = [](const QString &day, const QString &month,
                          const QString &year) -> std::optional<HistoricalDate> {
        const std::optional<int> number = monthOfName(month);
        if (!number)
            return std::nullopt;
        return HistoricalDate{year.toInt(), *number, day.toInt()};
    };
    if (const QRegularExpressionMatch match = dayFirst.match(text); match.hasMatch())
        return named(match.captured(1), match.captured(2), match.captured(3));
    if (const QRegularExpressionMatch match = monthFirst.match(text); match.hasMatch())
        return named(match.captured(2), match.captured(1), match.captured(3));
    return std::nullopt;
}

// A day of the count as a person types it, its number and its sign ("1 Xochitl", "13 ollin"):
// its position in the count, 1 for 1 Cipactli; nothing for anything else.
std::optional<int> readCountDay(const QString &typed) {
    static const QRegularExpression numberAndSign(QStringLiteral("^(\\d{1,2})\\s+(\\S+)$"));
    const QRegularExpressionMatch match = numberAndSign.match(typed.simplified());
    if (!match.hasMatch())
        return std::nullopt;
    const int number = match.captured(1).toInt();
    const QStringList signs = signNames();
    const auto named = std::find_if(signs.begin(), signs.end(), [&](const QString &sign) {
        return sign.compare(match.captured(2), Qt::CaseInsensitive) == 0;
    });
    if (number < 1 || number > DayNumberCount || named == signs.end())
        return std::nullopt;
    const int sign = int(named - signs.begin());
    // The position whose number and sign these are: the count runs both cycles at once.
    for (int position = 1; position <= CountLength; ++position)
        if ((position - 1) % DayNumberCount + 1 == number && (position - 1) % DayNameCount == sign)
            return position;
    return std::nullopt;
}

QString sentence(const QString &clause) {
    if (clause.isEmpty())
        return clause;
    return withCapital(clause) + QLatin1Char('.');
}

// The returns line for one, two or three dates still to come: whole sentences, so that each
// language orders them its own way.
QString returnsPattern(qsizetype dates) {
    switch (dates) {
    case 1:
        return DayCountWindow::tr("%1 returns on %2, in %3 days");
    case 2:
        return DayCountWindow::tr("%1 returns on %2, in %3 days, then on %4");
    default:
        return DayCountWindow::tr("%1 returns on %2, in %3 days, then on %4 and %5");
    }
}

// "4 Xochitl returns on 7 September 2013, in 260 days, then on 25 May 2014 and 9 February 2015"
QString returnsText(const DayInCount &day) {
    const std::vector<qint64> returns =
        returnsAfter(day, day.fixed, ReturnsShown, modelCorrelation());
    QStringList dates;
    for (const qint64 again : returns)
        dates << dateText(again);
    if (dates.isEmpty())
        return DayCountWindow::tr("%1 does not come round again before 31 December %2")
            .arg(dayText(day))
            .arg(LastHistoricalYear);
    QString text = returnsPattern(dates.size())
                       .arg(dayText(day), dates.takeFirst())
                       .arg(returns.front() - day.fixed);
    for (const QString &date : dates)
        text = text.arg(date);
    return text;
}

QString yearDayText(const DayInCount &day) {
    const QString bearer = dayName(day.yearNumber, day.yearSign);
    if (day.countStandsStill)
        return DayCountWindow::tr("Nemontemi, day %1 of %2, after the year %3; on this day the "
                                  "260-day count stands still and repeats the day before")
            .arg(day.dayOfVeintena)
            .arg(day.nemontemiDays)
            .arg(bearer);
    if (day.veintena == NemontemiIndex)
        // Calendrical Calculations leaves the nemontemi without a year name; the program gives
        // them the name of the year they follow, and says so where it does.
        return DayCountWindow::tr("Nemontemi, day %1 of %2, after the year %3 (named so here; "
                                  "Calendrical Calculations names no year for them)")
            .arg(day.dayOfVeintena)
            .arg(day.nemontemiDays)
            .arg(bearer);
    const VeintenaRow &row = VeintenaCatalogue()[day.veintena];
    return DayCountWindow::tr("%1 %2 (%3), in the year %4")
        .arg(day.dayOfVeintena)
        .arg(row.name, row.festival, bearer);
}

QString sourcesLine(const QString &sources) {
    return QStringLiteral("\n\n") + DayCountWindow::tr("Sources: %1").arg(sources);
}

QString veintenaText(const DayInCount &day) {
    const VeintenaRow &row = VeintenaCatalogue()[day.veintena];
    QString text = row.name + QStringLiteral(": ") + row.festival + QLatin1Char('.');
    if (!row.gods.isEmpty())
        text += QLatin1Char(' ') + DayCountWindow::tr("Honoured: %1.").arg(row.gods);
    return text + QStringLiteral("\n\n") + row.text + sourcesLine(veintenaSources());
}

QString trecenaText(const TrecenaRow &trecena) {
    QString text = trecena.text;
    if (!trecena.godAlternatives.isEmpty()) {
        QStringList others;
        for (const PatronReading &other : trecena.godAlternatives)
            others << DayCountWindow::tr("%1 (%2)", "a god and the source that gives him")
                          .arg(other.god, other.source);
        text +=
            QStringLiteral("\n\n") + DayCountWindow::tr("Other readings: %1.")
                                         .arg(QLocale(localeSpoken()).createSeparatedList(others));
    }
    return text + sourcesLine(trecenaSources(trecena));
}

Reading readingOf(const DayInCount &day, DaySignTable table) {
    Reading reading;
    fillReadingAt(reading, classicCountPosition(day.position), table);
    return reading;
}

// The picture of each sign, Cipactli first: the sign of position s + 1 is sign s.
QStringList signPicturePaths() {
    QStringList paths;
    for (int sign = 0; sign < DayNameCount; ++sign) {
        Reading reading;
        fillReadingAt(reading, classicCountPosition(sign + 1), DaySignTable::Traditional);
        paths << findPicture(imgDaySign(), reading.DaySignPicture).value_or(QString());
    }
    return paths;
}

void showText(QPlainTextEdit *box, QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A day's move mostly leaves the trecena's and the veintena's texts as they were: laying them
    // out again was a quarter of a move's work, and it would scroll a text the person is reading.
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

} // namespace

DayCountWindow::DayCountWindow(const HistoricalDate &date, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDayCount"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // Before the controls are made, so that they measure themselves in the window's typeface.
    prepareWindow(this);
    setWindowTitle(tr("The Day in Its Count"));
    makeControls();
    describeControls();
    styleControls();
    layOutControls();
    m_controls.grid->setSignPictures(signPicturePaths());
    m_controls.grid->setSignNames(signNames());
    wireControls();
    showDay(fixedFromHistorical(date));
    resize(openingSize());
    // The count takes the keyboard, so the arrow keys walk it at once; Alt+D reaches the date.
    m_controls.grid->setFocus();
}

// Made in the order Tab walks them.
void DayCountWindow::makeControls() {
    Controls &c = m_controls;
    c.content = new QWidget;
    c.content->setObjectName(QStringLiteral("pnlDayCount"));
    c.scroll = new ContentArea(c.content, this);
    c.scroll->setObjectName(QStringLiteral("scrDayCount"));
    c.dateLabel = label(this, "lblDate", tr("&Date"));
    c.date = new QLineEdit(this);
    c.date->setObjectName(QStringLiteral("txtDate"));
    c.previous = button(this, "cmdPrevious", tr("&Previous Day"));
    c.next = button(this, "cmdNext", tr("&Next Day"));
    c.today = button(this, "cmdToday", tr("&Today"));
    c.grid = new CountGrid(this);
    c.grid->setObjectName(QStringLiteral("grdCount"));
    c.dateProblem = wrappingLabel(this, "lblDateProblem");
    // The day and its sign
    c.signPicture = label(this, "picSign");
    c.day = wrappingLabel(this, "lblDay");
    c.weekday = wrappingLabel(this, "lblWeekday");
    c.signMeaning = wrappingLabel(this, "lblSignMeaning");
    c.signGod = wrappingLabel(this, "lblSignGod");
    c.classicSign = wrappingLabel(this, "lblClassicSign");
    c.sign = description(this, "txtSign");
    c.signGodText = description(this, "txtSignGod");
    // The periods it falls in
    c.trecena = wrappingLabel(this, "lblTrecena");
    c.trecenaText = description(this, "txtTrecena");
    c.nightLord = wrappingLabel(this, "lblNightLord");
    c.nightLordText = description(this, "txtNightLord");
    c.yearDay = wrappingLabel(this, "lblYearDay");
    c.veintenaText = description(this, "txtVeintena");
    c.mayaDay = wrappingLabel(this, "lblMayaDay");
    c.countedBy = wrappingLabel(this, "lblCountedBy");
    // Along the bottom
    c.returns = wrappingLabel(this, "lblReturns");
    c.correlation = button(this, "cmdCorrelation", tr("C&orrelation\u2026"));
    c.exportCalendar = button(this, "cmdExportCalendar", tr("&Export to Calendar\u2026"));
    c.close = button(this, "cmdClose", tr("&Close"));
}

// Labels say their own text; they are described here. Boxes and the picture are named.
void DayCountWindow::describeControls() {
    const Controls &c = m_controls;
    setAccessibleDescription(tr("One day in the Aztec calendars"));
    const auto describe = [](QWidget *control, const QString &name, const QString &description) {
        if (!name.isEmpty())
            control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    // clang-format off
    describe(c.date, tr("Date"), tr("Any date from the year 1 to 9999, as 21 December 2012 or 2012-12-21; Julian before 15 October 1582. Or a day of the count, as 1 Xochitl, for the next date it falls on. Enter shows it."));
    describe(c.dateProblem, {}, tr("Why the typed date cannot be shown"));
    describe(c.previous, {}, tr("Shows the day before"));
    describe(c.next, {}, tr("Shows the day after"));
    describe(c.today, {}, tr("Shows today"));
    describe(c.grid, tr("The 260-day count"), tr("The 260 days of the count: a row for each of the twenty signs, a column for each twenty days. Right or Down: the next day; Left or Up: the day before; Page Down: thirteen days on; Page Up: thirteen days back."));
    describe(c.signPicture, tr("Picture of the day sign"), tr("The day sign as the codices paint it"));
    describe(c.day, {}, tr("The day in the 260-day count"));
    describe(c.weekday, {}, tr("The weekday and the date"));
    describe(c.signMeaning, {}, tr("What the day sign means"));
    describe(c.signGod, {}, tr("The patron of the day sign"));
    describe(c.classicSign, {}, tr("The sign the reading window shows with the classic day signs"));
    describe(c.sign, tr("About the day sign"), tr("The traditional reading of the day sign"));
    describe(c.signGodText, tr("About the patron of the day sign"), tr("Who the patron of the day sign is"));
    describe(c.trecena, {}, tr("The thirteen days the day falls in"));
    describe(c.trecenaText, tr("About the trecena"), tr("The thirteen days the day falls in and the god who rules them"));
    describe(c.nightLord, {}, tr("The god who rules the night of the day"));
    describe(c.nightLordText, tr("About the Lord of the Night"), tr("The god who rules the night of the day"));
    describe(c.yearDay, {}, tr("The day in the 365-day year"));
    describe(c.veintenaText, tr("About the twenty days of the year"), tr("The twenty days of the 365-day year the day falls in, their feast and their gods"));
    describe(c.mayaDay, {}, tr("The day in the Maya count: its Long Count, its Calendar Round and its Lord of the Night"));
    describe(c.countedBy, {}, tr("How the days are counted here, and where scholars differ"));
    describe(c.returns, {}, tr("When the same day comes round again"));
    describe(c.correlation, {}, tr("Chooses the models the calendars are counted by"));
    describe(c.exportCalendar, {}, tr("Writes the returns of the day or a year's feasts to a file for a calendar program"));
    describe(c.close, {}, tr("Closes this window"));
    // clang-format on
}

void DayCountWindow::styleControls() {
    const Controls &c = m_controls;
    applyLook(c.day, {.pixelSize = 20, .bold = true});
    applyLook(c.dateProblem, {.text = colours::Yellow});
    for (QLabel *caption : {c.trecena, c.nightLord, c.yearDay})
        applyLook(caption, {.bold = true});
}

// The texts in a column on the left, the grid of the count on the right, and what comes round
// again along the bottom; a larger window gives the grid its height and the texts the width that
// is left, shared out among the text boxes.
void DayCountWindow::layOutControls() {
    const Controls &c = m_controls;
    c.date->setFixedSize(dateBoxWidth(c.date), DateBoxHeight);
    c.signPicture->setFixedSize(SignPictureSize);
    // The reasons for a refusal and the classic sign come and go; the texts keep their places.
    for (QLabel *comingAndGoing : {c.dateProblem, c.classicSign}) {
        keepPlaceWhenHidden(comingAndGoing);
        showAtLeastLines(comingAndGoing, 2);
    }
    showAtLeastLines(c.returns, 2);
    // The Maya day's line is longer on some days than on others; it keeps the room of the longest.
    showAtLeastLines(c.mayaDay, MayaDayLines);
    showAtLeastLines(c.countedBy, CountedByLines);
    // A long veintena and its feast take a second line on some days.
    showAtLeastLines(c.yearDay, 2);
    showAtLeastLines(c.sign, SignLines);
    showAtLeastLines(c.signGodText, SignLines);
    showAtLeastLines(c.trecenaText, TrecenaLines);
    showAtLeastLines(c.nightLordText, NightLordLines);
    showAtLeastLines(c.veintenaText, VeintenaLines);

    QHBoxLayout *dateRow = row(RowSpacing);
    dateRow->addWidget(c.dateLabel);
    dateRow->addWidget(c.date);
    for (QPushButton *step : {c.previous, c.next, c.today})
        dateRow->addWidget(step);
    dateRow->addStretch(1);

    QVBoxLayout *signLines = column(SignLineSpacing);
    for (QLabel *line : {c.day, c.weekday, c.signMeaning, c.signGod, c.classicSign})
        signLines->addWidget(line);
    signLines->addStretch(1);
    QHBoxLayout *signRow = row(PictureSpacing);
    signRow->addWidget(c.signPicture, 0, Qt::AlignTop);
    signRow->addLayout(signLines, 1);

    QHBoxLayout *aboutSign = row(PictureSpacing);
    aboutSign->addWidget(c.sign, 1);
    aboutSign->addWidget(c.signGodText, 1);

    // The text boxes stretch: each gets at least its least lines, and what room is left over is
    // shared out in the proportion of those.
    QVBoxLayout *texts = column(0);
    texts->addLayout(dateRow);
    texts->addSpacing(RowSpacing);
    texts->addWidget(c.dateProblem);
    texts->addSpacing(RowSpacing);
    texts->addLayout(signRow);
    texts->addSpacing(RowSpacing);
    texts->addLayout(aboutSign, SignLines);
    addCaptioned(texts, c.trecena, c.trecenaText, TrecenaLines);
    addCaptioned(texts, c.nightLord, c.nightLordText, NightLordLines);
    addCaptioned(texts, c.yearDay, c.veintenaText, VeintenaLines);
    texts->addSpacing(RowSpacing);
    texts->addWidget(c.mayaDay);
    texts->addSpacing(RowSpacing);
    texts->addWidget(c.countedBy);

    QHBoxLayout *foot = row(2 * RowSpacing);
    foot->addWidget(c.returns, 1);
    foot->addWidget(c.correlation);
    foot->addWidget(c.exportCalendar);
    foot->addWidget(c.close);

    auto *content = new QVBoxLayout(c.content);
    content->setContentsMargins(WindowMargin, WindowMargin, WindowMargin, WindowMargin);
    content->setSpacing(RowSpacing);
    content->addLayout(new CountBesideTexts(texts, c.grid), 1);
    content->addLayout(foot);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(c.scroll);

    // Tab walks the date, its buttons, the count, the texts as they are read, then Close.
    QWidget *const order[] = {c.date,          c.previous,     c.next,        c.today,
                              c.grid,          c.sign,         c.signGodText, c.trecenaText,
                              c.nightLordText, c.veintenaText, c.correlation, c.exportCalendar,
                              c.close};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// As large as the window asks where the screen has room for it and a title bar, and never smaller
// than its least size.
QSize DayCountWindow::openingSize() const {
    return layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
}

void DayCountWindow::wireControls() {
    const Controls &c = m_controls;
    c.dateLabel->setBuddy(c.date);
    connect(c.date, &QLineEdit::returnPressed, this, &DayCountWindow::applyTypedDate);
    connect(c.previous, &QPushButton::clicked, this, [this] { showDay(m_shown - 1); });
    connect(c.next, &QPushButton::clicked, this, [this] { showDay(m_shown + 1); });
    connect(c.today, &QPushButton::clicked, this, &DayCountWindow::showToday);
    connect(c.close, &QPushButton::clicked, this, &QWidget::close);
    connect(c.grid, &CountGrid::moveRequested, this, [this](int days) { showDay(m_shown + days); });
    connect(c.grid, &CountGrid::placeRequested, this, [this](int position) {
        showDay(dayOfPlaceInRound(m_shown, position, modelCorrelation()));
    });
    connect(&daySignChoice(), &DaySignChoice::changed, this, [this] { showDay(m_shown); });
    connect(&countModelChoice(), &CountModelChoice::changed, this, [this] { showDay(m_shown); });
    connect(c.correlation, &QPushButton::clicked, this,
            [this] { navigator().showCorrelation(this); });
    connect(c.exportCalendar, &QPushButton::clicked, this,
            [this] { navigator().showExportCalendar(this, m_shown); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    for (QPlainTextEdit *box :
         {c.sign, c.signGodText, c.trecenaText, c.nightLordText, c.veintenaText})
        clearClipboardOnTouch(box);
}

void DayCountWindow::showProblem(const QString &problem) {
    m_controls.dateProblem->setText(problem);
    m_controls.dateProblem->setVisible(!problem.isEmpty());
    layOutAtOnce();
}

void DayCountWindow::applyTypedDate() {
    if (const std::optional<int> position = readCountDay(m_controls.date->text())) {
        // The next time the day comes round after the day shown; a day that is shown already
        // comes round again a count later.
        const qint64 next = nextDayAt(m_shown, *position, modelCorrelation());
        if (next > lastDay())
            return showProblem(sentence(tr("%1 does not come round again before 31 December %2")
                                            .arg(m_controls.date->text().simplified())
                                            .arg(LastHistoricalYear)));
        return showDay(next);
    }
    const std::optional<HistoricalDate> date = readDate(m_controls.date->text());
    if (!date)
        return showProblem(dateFormats());
    if (const DateRefusal refusal = checkHistoricalDate(*date); refusal != DateRefusal::None)
        return showProblem(sentence(describe(refusal, *date)));
    showDay(fixedFromHistorical(*date));
}

void DayCountWindow::showToday() {
    const QDate today = platform().today();
    showDay(fixedFromGregorian({today.year(), today.month(), today.day()}));
}

void DayCountWindow::showDay(qint64 fixed) {
    if (fixed < firstDay() || fixed > lastDay())
        return showProblem(tr("The calendars here run from 1 January %1 to 31 December %2.")
                               .arg(FirstHistoricalYear)
                               .arg(LastHistoricalYear));
    m_shown = fixed;
    showProblem({});
    const DayInCount day = modelDay(fixed);
    m_controls.date->setText(dateText(fixed));
    // From its first character: the day is what a reader looks for first.
    m_controls.date->setCursorPosition(0);
    m_controls.day->setText(dayText(day));
    m_controls.weekday->setText(withCapital(weekdayText(fixed)));
    showSign(day);
    showClassicSign(day);
    showPeriods(day);
    showMayaDay(fixed);
    m_controls.returns->setText(returnsText(day));
    const QDate today = platform().today();
    const qint64 todayFixed = fixedFromGregorian({today.year(), today.month(), today.day()});
    // A cell's day is the one a click on it moves to.
    m_controls.grid->setDays(
        day.position, modelDay(todayFixed).position, spokenDay(day), [fixed, todayFixed](int cell) {
            return gridDayName(dayOfPlaceInRound(fixed, cell, modelCorrelation()), todayFixed);
        });
    layOutAtOnce();
}

// On a window on screen the texts take their new places at once rather than at the next turn of
// the event loop, so that whoever asks where a text lies right after (a screen reader, a test)
// finds it where it will be drawn. A window not yet shown is laid out once, as it is shown.
void DayCountWindow::layOutAtOnce() {
    if (!isVisible())
        return;
    layout()->activate();
    m_controls.content->layout()->activate();
}

void DayCountWindow::showSign(const DayInCount &day) {
    const Reading reading = readingOf(day, DaySignTable::Traditional);
    m_controls.signMeaning->setText(reading.DaySignEnglish);
    m_controls.signGod->setText(reading.DaySignGod);
    showText(m_controls.sign, reading.DaySignDescription);
    showText(m_controls.signGodText, reading.DaySignGodDescription);
    QLabel *picture = m_controls.signPicture;
    if (const std::optional<QString> path = findPicture(imgDaySign(), reading.DaySignPicture)) {
        picture->setPixmap(loadPicture(*path, picture->devicePixelRatioF()));
        picture->setAccessibleName(tr("Picture of the sign %1").arg(reading.DaySign));
    }
}

void DayCountWindow::showClassicSign(const DayInCount &day) {
    const bool classic = daySignChoice().table() == DaySignTable::Classic;
    m_controls.classicSign->setVisible(classic);
    if (!classic)
        return;
    const Reading reading = readingOf(day, DaySignTable::Classic);
    m_controls.classicSign->setText(tr("The reading window shows %1 (%2) for this day.")
                                        .arg(reading.DaySign, reading.DaySignEnglish));
}

void DayCountWindow::showMayaDay(qint64 fixed) {
    const CountModel &model = countModelChoice().model();
    const MayaDay maya = mayaDayOf(fixed, model.mayaCorrelation);
    const MayaCorrelation &correlation = *mayaCorrelation(model.mayaCorrelation);
    m_controls.mayaDay->setText(
        tr("Maya count (%1 correlation, %2): Long Count %3; Calendar Round %4, in the older "
           "spelling %5; Lord of the Night %6.")
            .arg(QString::fromUtf8(correlation.name))
            .arg(correlation.eraJulianDay)
            .arg(longCountText(maya), calendarRoundText(maya), olderCalendarRoundText(maya),
                 mayaLordText(maya)));
    const QString lords = model.lords == LordsRule::Restart
                              ? tr("the Lords of the Night starting again with each count")
                              : tr("the Lords of the Night running on unbroken");
    m_controls.countedBy->setText(
        tr("Aztec count by the %1 correlation, %2; scholars differ. Days run from midnight, as "
           "Sahagún gives for births; other accounts start them at noon or sunset.")
            .arg(QString::fromUtf8(model.correlation->name), lords));
}

void DayCountWindow::showPeriods(const DayInCount &day) {
    const TrecenaRow &trecena = TrecenaCatalogue()[day.trecena];
    m_controls.trecena->setText(tr("Trecena %1, ruled by %2").arg(trecena.firstDay, trecena.god));
    showText(m_controls.trecenaText, trecenaText(trecena));
    const NightLordRow &lord = NightLordCatalogue()[day.lordOfNight];
    m_controls.nightLord->setText(tr("Lord of the Night: %1, %2 of the nine")
                                      .arg(lord.name, tr(LordOrdinals[day.lordOfNight].word,
                                                         LordOrdinals[day.lordOfNight].note)));
    showText(m_controls.nightLordText, lord.text + sourcesLine(nightLordSources()));
    m_controls.yearDay->setText(yearDayText(day));
    showText(m_controls.veintenaText, veintenaText(day));
}

} // namespace tonalmatic
