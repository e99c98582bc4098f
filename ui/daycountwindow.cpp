#include "ui/daycountwindow.h"

#include "engine/calendar.h"
#include "engine/countcatalogues.h"
#include "engine/language.h"
#include "engine/reading.h"
#include "resources/imagelists.h"
#include "shell/daysignchoice.h"
#include "shell/platform.h"
#include "ui/clipboardguard.h"
#include "ui/countgrid.h"
#include "ui/form.h"
#include "ui/look.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>

#include <array>
#include <optional>

namespace tonalmatic {

namespace {

constexpr int ClientWidth = 12000;
constexpr int ClientHeight = 9000;
constexpr int ReturnsShown = 3;
constexpr int ShortestMonthName = 3; // "Dec" is enough to tell December from the rest

QWidget *makeCountGrid(QWidget *parent) {
    return new CountGrid(parent);
}

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // clang-format off
    return {
        {"lblDate", K::Label, DayCountWindow::tr("&Date"), {120, 165, 540, 270}},
        // Wide enough for the longest date the box shows, "30 de septiembre de 9999".
        {"txtDate", K::TextBox, {}, {690, 120, 2400, 360}},
        {"cmdPrevious", K::Button, DayCountWindow::tr("&Previous Day"), {3180, 105, 1380, 390}},
        {"cmdNext", K::Button, DayCountWindow::tr("&Next Day"), {4650, 105, 1260, 390}},
        {"cmdToday", K::Button, DayCountWindow::tr("&Today"), {6000, 105, 900, 390}},
        {"grdCount", K::Custom, {}, {7050, 120, 4830, 8190}, nullptr, makeCountGrid},
        {"lblDateProblem", K::Label, {}, {120, 570, 6780, 450}},
        // The day and its sign
        {"picSign", K::Picture, {}, {120, 1080, 2400, 1920}},
        {"lblDay", K::Label, {}, {2640, 1080, 4260, 420}},
        {"lblWeekday", K::Label, {}, {2640, 1530, 4260, 270}},
        {"lblSignMeaning", K::Label, {}, {2640, 1830, 4260, 270}},
        {"lblSignGod", K::Label, {}, {2640, 2130, 4260, 270}},
        {"lblClassicSign", K::Label, {}, {2640, 2460, 4260, 540}},
        {"txtSign", K::Description, {}, {120, 3090, 3330, 1380}},
        {"txtSignGod", K::Description, {}, {3570, 3090, 3330, 1380}},
        // The periods it falls in
        {"lblTrecena", K::Label, {}, {120, 4560, 6780, 270}},
        {"txtTrecena", K::Description, {}, {120, 4860, 6780, 900}},
        {"lblNightLord", K::Label, {}, {120, 5850, 6780, 270}},
        {"txtNightLord", K::Description, {}, {120, 6150, 6780, 780}},
        {"lblYearDay", K::Label, {}, {120, 7020, 6780, 480}},
        {"txtVeintena", K::Description, {}, {120, 7530, 6780, 780}},
        // Along the bottom
        {"lblReturns", K::Label, {}, {120, 8400, 10200, 510}},
        {"cmdClose", K::Button, DayCountWindow::tr("&Close"), {10500, 8490, 1380, 390}},
    };
    // clang-format on
}

// Labels say their own text; they are described here. Boxes and the picture are named.
std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"txtDate", DayCountWindow::tr("Date"), DayCountWindow::tr("Any date from the year 1 to 9999, as 21 December 2012 or 2012-12-21; Julian before 15 October 1582. Enter shows it.")},
        {"lblDateProblem", {}, DayCountWindow::tr("Why the typed date cannot be shown")},
        {"cmdPrevious", {}, DayCountWindow::tr("Shows the day before")},
        {"cmdNext", {}, DayCountWindow::tr("Shows the day after")},
        {"cmdToday", {}, DayCountWindow::tr("Shows today")},
        {"grdCount", DayCountWindow::tr("The 260-day count"), DayCountWindow::tr("The 260 days of the count: a row for each of the twenty signs, a column for each twenty days. Right or Down: the next day; Left or Up: the day before; Page Down: thirteen days on; Page Up: thirteen days back.")},
        {"picSign", DayCountWindow::tr("Picture of the day sign"), DayCountWindow::tr("The day sign as the codices paint it")},
        {"lblDay", {}, DayCountWindow::tr("The day in the 260-day count")},
        {"lblWeekday", {}, DayCountWindow::tr("The weekday and the date")},
        {"lblSignMeaning", {}, DayCountWindow::tr("What the day sign means")},
        {"lblSignGod", {}, DayCountWindow::tr("The patron of the day sign")},
        {"lblClassicSign", {}, DayCountWindow::tr("The sign the reading window shows with the classic day signs")},
        {"txtSign", DayCountWindow::tr("About the day sign"), DayCountWindow::tr("The traditional reading of the day sign")},
        {"txtSignGod", DayCountWindow::tr("About the patron of the day sign"), DayCountWindow::tr("Who the patron of the day sign is")},
        {"lblTrecena", {}, DayCountWindow::tr("The thirteen days the day falls in")},
        {"txtTrecena", DayCountWindow::tr("About the trecena"), DayCountWindow::tr("The thirteen days the day falls in and the god who rules them")},
        {"lblNightLord", {}, DayCountWindow::tr("The god who rules the night of the day")},
        {"txtNightLord", DayCountWindow::tr("About the Lord of the Night"), DayCountWindow::tr("The god who rules the night of the day")},
        {"lblYearDay", {}, DayCountWindow::tr("The day in the 365-day year")},
        {"txtVeintena", DayCountWindow::tr("About the twenty days of the year"), DayCountWindow::tr("The twenty days of the 365-day year the day falls in, their feast and their gods")},
        {"lblReturns", {}, DayCountWindow::tr("When the same day comes round again")},
        {"cmdClose", {}, DayCountWindow::tr("Closes this window")},
    };
    // clang-format on
}

const ControlLook Looks[] = {
    {"lblDay", {.pixelSize = 20, .bold = true}},
    {"lblDateProblem", {.text = colours::Yellow}},
    {"lblTrecena", {.bold = true}},
    {"lblNightLord", {.bold = true}},
    {"lblYearDay", {.bold = true}},
};

// Read through the window's translator when shown, in the language spoken then.
const std::array<const char *, 7> WeekdayNames = {
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "Sunday"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "Monday"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "Tuesday"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "Wednesday"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "Thursday"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "Friday"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "Saturday")};

const std::array<const char *, LordOfNightCount> LordOrdinals = {
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "first"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "second"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "third"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "fourth"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "fifth"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "sixth"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "seventh"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "eighth"),
    QT_TRANSLATE_NOOP("tonalmatic::DayCountWindow", "ninth")};

QString dateFormats() {
    return DayCountWindow::tr("Type a date as 21 December 2012 or as 2012-12-21.");
}

qint64 firstDay() {
    return fixedFromHistorical({FirstHistoricalYear, 1, 1});
}

qint64 lastDay() {
    return fixedFromHistorical({LastHistoricalYear, 12, 31});
}

QString datePattern() {
    return DayCountWindow::tr("%1 %2 %3", "a date: its day, the name of its month, its year");
}

QString dateText(const HistoricalDate &date) {
    return datePattern().arg(date.day).arg(shownMonthNames()[date.month - 1]).arg(date.year);
}

// The words the language puts between the day, the month and the year of a date (Spanish "de"),
// which a typed date may carry as well.
QStringList dateJoiningWords() {
    static const QRegularExpression markers(QStringLiteral("%\\d"));
    static const QRegularExpression gaps(QStringLiteral("[\\s,]+"));
    return datePattern().remove(markers).split(gaps, Qt::SkipEmptyParts);
}

QString withCapital(const QString &text) {
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}

QString dateText(qint64 fixed) {
    return dateText(historicalFromFixed(fixed));
}

// Fixed day 1 was a Monday. Within a line, as a screen reader says it after the day.
QString weekdayText(qint64 fixed) {
    const int weekday = int(((fixed % 7) + 7) % 7);
    QString text = DayCountWindow::tr("%1 %2", "the name of a weekday, then a date")
                       .arg(DayCountWindow::tr(WeekdayNames[weekday]), dateText(fixed));
    if (isJulianDay(fixed))
        return DayCountWindow::tr("%1 (Julian)", "a date in the Julian calendar").arg(text);
    return text;
}

QString dayText(const DayInCount &day) {
    return QStringLiteral("%1 %2").arg(day.number).arg(daySignName(day.sign));
}

// "4 Xochitl, Friday 21 December 2012"
QString spokenDay(const DayInCount &day) {
    return dayText(day) + QStringLiteral(", ") + weekdayText(day.fixed);
}

// A day of the grid as a screen reader says it. The grid marks today's place in the count
// wherever the day shown lies, so the mark is today itself only in today's round of the count;
// and the grid's first or last round may run past the years the calendars cover, which have no
// date to say.
QString gridDayName(qint64 fixed, qint64 today) {
    const DayInCount day = dayInCount(fixed);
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
    if (day.position == dayInCount(today).position)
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
// month name, day and year ("December 21, 2012") or ISO ("2012-12-21"). Nothing when it is
// none of these; a date that reads but never was is for checkHistoricalDate to name.
std::optional<HistoricalDate> readDate(const QString &typed) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,5})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})\\.?\\s+([A-Za-z]+)\\.?,?\\s+(\\d{1,5})$"));
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z]+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{1,5})$"));
    const QString text = withoutJoiningWords(typed.simplified());
    if (const QRegularExpressionMatch match = iso.match(text); match.hasMatch())
        return HistoricalDate{match.captured(1).toInt(), match.captured(2).toInt(),
                              match.captured(3).toInt()};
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
    QStringList dates;
    for (int turn = 1; turn <= ReturnsShown; ++turn)
        if (const qint64 again = day.fixed + qint64(turn) * TonalpohualliLength; again <= lastDay())
            dates << dateText(again);
    if (dates.isEmpty())
        return DayCountWindow::tr("%1 does not come round again before 31 December %2")
            .arg(dayText(day))
            .arg(LastHistoricalYear);
    QString text =
        returnsPattern(dates.size()).arg(dayText(day), dates.takeFirst()).arg(TonalpohualliLength);
    for (const QString &date : dates)
        text = text.arg(date);
    return text;
}

QString yearDayText(const DayInCount &day) {
    const QString bearer =
        QStringLiteral("%1 %2").arg(day.yearNumber).arg(daySignName(day.yearSign));
    if (day.veintena == NemontemiIndex)
        return DayCountWindow::tr("Nemontemi, day %1 of %2, after the year %3")
            .arg(day.dayOfVeintena)
            .arg(NemontemiDays)
            .arg(bearer);
    const VeintenaRow &row = VeintenaCatalogue()[day.veintena];
    return DayCountWindow::tr("%1 %2 (%3), in the year %4")
        .arg(day.dayOfVeintena)
        .arg(row.name, row.festival, bearer);
}

QString veintenaText(const DayInCount &day) {
    const VeintenaRow &row = VeintenaCatalogue()[day.veintena];
    QString text = row.name + QStringLiteral(": ") + row.festival + QLatin1Char('.');
    if (!row.gods.isEmpty())
        text += QLatin1Char(' ') + DayCountWindow::tr("Honoured: %1.").arg(row.gods);
    return text + QStringLiteral("\n\n") + row.text;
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
    box->setPlainText(text);
}

} // namespace

DayCountWindow::Controls DayCountWindow::findControls() const {
    return {
        .date = control<QLineEdit>(this, "txtDate"),
        .dateLabel = control<QLabel>(this, "lblDate"),
        .dateProblem = control<QLabel>(this, "lblDateProblem"),
        .previous = control<QPushButton>(this, "cmdPrevious"),
        .next = control<QPushButton>(this, "cmdNext"),
        .today = control<QPushButton>(this, "cmdToday"),
        .close = control<QPushButton>(this, "cmdClose"),
        .day = control<QLabel>(this, "lblDay"),
        .weekday = control<QLabel>(this, "lblWeekday"),
        .signPicture = control<QLabel>(this, "picSign"),
        .signMeaning = control<QLabel>(this, "lblSignMeaning"),
        .sign = control<QPlainTextEdit>(this, "txtSign"),
        .signGod = control<QLabel>(this, "lblSignGod"),
        .signGodText = control<QPlainTextEdit>(this, "txtSignGod"),
        .classicSign = control<QLabel>(this, "lblClassicSign"),
        .trecena = control<QLabel>(this, "lblTrecena"),
        .trecenaText = control<QPlainTextEdit>(this, "txtTrecena"),
        .nightLord = control<QLabel>(this, "lblNightLord"),
        .nightLordText = control<QPlainTextEdit>(this, "txtNightLord"),
        .yearDay = control<QLabel>(this, "lblYearDay"),
        .veintenaText = control<QPlainTextEdit>(this, "txtVeintena"),
        .returns = control<QLabel>(this, "lblReturns"),
        .grid = control<CountGrid>(this, "grdCount"),
    };
}

DayCountWindow::DayCountWindow(const HistoricalDate &date, QWidget *parent) : QWidget(parent) {
    makeWindow(this, {.name = "frmDayCount",
                      .type = Qt::Window,
                      .clientWidth = ClientWidth,
                      .clientHeight = ClientHeight,
                      .extraButtons = Qt::WindowMinimizeButtonHint,
                      .description = tr("One day in the Aztec calendars"),
                      .controls = controls(),
                      .spoken = accessibleTexts()});
    setWindowTitle(tr("The Day in Its Count"));
    m_controls = findControls();
    applyLooks(this, Looks);
    m_controls.grid->setSignPictures(signPicturePaths());
    m_controls.grid->setSignNames(signNames());
    wireControls();
    showDay(fixedFromHistorical(date));
    // The count takes the keyboard, so the arrow keys walk it at once; Alt+D reaches the date.
    m_controls.grid->setFocus();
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
    connect(&daySignChoice(), &DaySignChoice::changed, this, [this] { showDay(m_shown); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    for (QPlainTextEdit *box :
         {c.sign, c.signGodText, c.trecenaText, c.nightLordText, c.veintenaText})
        clearClipboardOnTouch(box);
}

void DayCountWindow::showProblem(const QString &problem) {
    m_controls.dateProblem->setText(problem);
    m_controls.dateProblem->setVisible(!problem.isEmpty());
}

void DayCountWindow::applyTypedDate() {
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
    const DayInCount day = dayInCount(fixed);
    m_controls.date->setText(dateText(fixed));
    // From its first character: the day is what a reader looks for first.
    m_controls.date->setCursorPosition(0);
    m_controls.day->setText(dayText(day));
    m_controls.weekday->setText(withCapital(weekdayText(fixed)));
    showSign(day);
    showClassicSign(day);
    showPeriods(day);
    m_controls.returns->setText(returnsText(day));
    const QDate today = platform().today();
    const qint64 todayFixed = fixedFromGregorian({today.year(), today.month(), today.day()});
    // A cell's day is the one a click on it moves to.
    m_controls.grid->setDays(day.position, dayInCount(todayFixed).position, spokenDay(day),
                             [fixed, position = day.position, todayFixed](int cell) {
                                 return gridDayName(fixed + cell - position, todayFixed);
                             });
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

void DayCountWindow::showPeriods(const DayInCount &day) {
    const TrecenaRow &trecena = TrecenaCatalogue()[day.trecena];
    m_controls.trecena->setText(tr("Trecena %1, ruled by %2").arg(trecena.firstDay, trecena.god));
    showText(m_controls.trecenaText, trecena.text);
    const NightLordRow &lord = NightLordCatalogue()[day.lordOfNight];
    m_controls.nightLord->setText(tr("Lord of the Night: %1, %2 of the nine")
                                      .arg(lord.name, tr(LordOrdinals[day.lordOfNight])));
    showText(m_controls.nightLordText, lord.text);
    m_controls.yearDay->setText(yearDayText(day));
    showText(m_controls.veintenaText, veintenaText(day));
}

} // namespace tonalmatic
