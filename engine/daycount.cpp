#include "engine/daycount.h"

#include "engine/calendar.h"
#include "engine/catalogues.h"
#include "engine/correlation.h"
#include "engine/countcatalogues.h"
#include "engine/mayacount.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <tuple>

using namespace Qt::StringLiterals;

namespace tonalmatic {

namespace {

// The refusals of a date, in the language spoken.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(DayCount)
};

const QCalendar &julianCalendar() {
    static const QCalendar calendar(QCalendar::System::Julian);
    return calendar;
}

const QCalendar &gregorianCalendar() {
    static const QCalendar calendar(QCalendar::System::Gregorian);
    return calendar;
}

// Our years are counted as astronomers count them, with a year 0 before the year 1; Qt's
// calendars go from 1 BC (year -1) straight to AD 1.
int qtYear(int year) {
    return year > 0 ? year : year - 1;
}

int astronomicalYear(int qtYear) {
    return qtYear > 0 ? qtYear : qtYear + 1;
}

qint64 fixedFromParts(const QCalendar &calendar, const HistoricalDate &date) {
    return calendar.dateFromParts(qtYear(date.year), date.month, date.day).toJulianDay() -
           JulianDayOfFixedZero;
}

HistoricalDate partsFromFixed(const QCalendar &calendar, qint64 fixed) {
    const QCalendar::YearMonthDay parts =
        calendar.partsFromDate(QDate::fromJulianDay(fixed + JulianDayOfFixedZero));
    return {astronomicalYear(parts.year), parts.month, parts.day};
}

// The reform's rule, which no calendar of Qt's knows: 15 October 1582 was the first Gregorian
// day, and every date before it is Julian.
constexpr HistoricalDate FirstGregorianDate{1582, 10, 15};

bool writtenBeforeReform(const HistoricalDate &date) {
    return std::tuple(date.year, date.month, date.day) <
           std::tuple(FirstGregorianDate.year, FirstGregorianDate.month, FirstGregorianDate.day);
}

const QCalendar &calendarOf(const HistoricalDate &date) {
    return writtenBeforeReform(date) ? julianCalendar() : gregorianCalendar();
}

const qint64 ReformDay = fixedFromGregorian(FirstGregorianDate);

constexpr int TititlRow = 17; // Tititl's row in the veintena catalogue, Izcalli first
constexpr int XiuhpohualliLength = 365;
constexpr int VeintenaDays = 20;

// The names come from the catalogues of the count's periods, one row each.
static_assert(NightLordCatalogueRows == LordOfNightCount);
static_assert(VeintenaCatalogueRows == VeintenaCount + 1); // and the nemontemi

// The fixed day of each model's anchor, worked out once.
qint64 anchorOf(const Correlation &correlation) {
    static const auto anchors = [] {
        std::array<qint64, std::tuple_size_v<decltype(Correlations)>> days{};
        for (std::size_t model = 0; model < days.size(); ++model)
            days[model] = fixedFromHistorical(Correlations[model].anchor);
        return days;
    }();
    return anchors[std::size_t(&correlation - Correlations.data())];
}

// A day's place in its model's year: the year's first day, and the day's ordinal from it.
struct YearPlace {
    qint64 start = 0;
    int ordinal = 0;
    // Of a year kept to the Julian year: the Julian year it opens in, and whether that year
    // holds a 29 February.
    int julianYear = 0;
    bool julianLeapYear = false;

    // The place of the day `ordinal` days into the same year.
    YearPlace at(int dayOfYear) const {
        YearPlace same = *this;
        same.ordinal = dayOfYear;
        return same;
    }
};

YearPlace julianKeptYearOf(qint64 fixed, const Correlation &correlation) {
    const HistoricalDate julian = julianFromFixed(fixed);
    const bool beforeNewYear =
        std::tuple(julian.month, julian.day) <
        std::tuple(correlation.julianNewYearMonth, correlation.julianNewYearDay);
    const int year = julian.year - (beforeNewYear ? 1 : 0);
    const qint64 start =
        fixedFromJulian({year, correlation.julianNewYearMonth, correlation.julianNewYearDay});
    return {start, static_cast<int>(fixed - start), year, floorMod(year, 4) == 0};
}

YearPlace yearPlaceOf(qint64 fixed, const Correlation &correlation) {
    if (correlation.keepsToTheJulianYear())
        return julianKeptYearOf(fixed, correlation);
    const int yearStart = correlation.firstVeintena * VeintenaDays;
    const int ordinal = static_cast<int>(
        floorMod(fixed - anchorOf(correlation) + correlation.anchorCasoOrdinal - yearStart,
                 XiuhpohualliLength));
    return {fixed - ordinal, ordinal};
}

bool countStandsStill(const YearPlace &place) {
    return place.julianLeapYear && place.ordinal == XiuhpohualliLength;
}

// How many days the count has stood still up to the day, from some day long before: one for
// each Julian leap year whose sixth nemontemi is past. Only differences of it count.
qint64 daysStoodStill(const YearPlace &place) {
    return floorDiv(place.julianYear + 3, 4) + (countStandsStill(place) ? 1 : 0);
}

qint64 daysStoodStillAtAnchor(const Correlation &correlation) {
    static const auto days = [] {
        std::array<qint64, std::tuple_size_v<decltype(Correlations)>> stood{};
        for (std::size_t model = 0; model < stood.size(); ++model) {
            const Correlation &each = Correlations[model];
            if (each.keepsToTheJulianYear())
                stood[model] = daysStoodStill(julianKeptYearOf(anchorOf(each), each));
        }
        return stood;
    }();
    return days[std::size_t(&correlation - Correlations.data())];
}

int positionOf(qint64 fixed, const YearPlace &place, const Correlation &correlation) {
    qint64 counted = fixed - anchorOf(correlation);
    if (correlation.keepsToTheJulianYear())
        counted -= daysStoodStill(place) - daysStoodStillAtAnchor(correlation);
    return static_cast<int>(floorMod(counted + correlation.anchorPosition - 1, CountLength)) + 1;
}

int positionOf(qint64 fixed, const Correlation &correlation) {
    return positionOf(fixed, yearPlaceOf(fixed, correlation), correlation);
}

// The Lord under the Maya series of the nine, G1 to G9 (engine/mayacount.h), 0 for G1.
int continuousLordOf(qint64 fixed) {
    const qint64 sinceEra = fixed + JulianDayOfFixedZero - DefaultMayaCorrelation;
    return static_cast<int>(floorMod(sinceEra - 1, LordOfNightCount));
}

} // namespace

qint64 fixedFromJulian(const HistoricalDate &date) {
    return fixedFromParts(julianCalendar(), date);
}

qint64 fixedFromGregorian(const HistoricalDate &date) {
    return fixedFromParts(gregorianCalendar(), date);
}

HistoricalDate julianFromFixed(qint64 fixed) {
    return partsFromFixed(julianCalendar(), fixed);
}

HistoricalDate gregorianFromFixed(qint64 fixed) {
    return partsFromFixed(gregorianCalendar(), fixed);
}

qint64 fixedFromHistorical(const HistoricalDate &date) {
    return fixedFromParts(calendarOf(date), date);
}

bool isJulianDay(qint64 fixed) {
    return fixed < ReformDay;
}

int weekdayOf(qint64 fixed) {
    return QDate::fromJulianDay(fixed + JulianDayOfFixedZero).dayOfWeek();
}

HistoricalDate historicalFromFixed(qint64 fixed) {
    return isJulianDay(fixed) ? julianFromFixed(fixed) : gregorianFromFixed(fixed);
}

DateRefusal checkHistoricalDate(const HistoricalDate &date) {
    if (date.year < FirstHistoricalYear || date.year > LastHistoricalYear)
        return DateRefusal::OutOfRange;
    if (date.year == 1582 && date.month == 10 && date.day >= 5 && date.day <= 14)
        return DateRefusal::LostInReform;
    return calendarOf(date).isDateValid(date.year, date.month, date.day) ? DateRefusal::None
                                                                         : DateRefusal::NoSuchDay;
}

QString describe(DateRefusal refusal, const HistoricalDate &date) {
    switch (refusal) {
    case DateRefusal::None:
        return {};
    case DateRefusal::OutOfRange:
        return Words::tr("the year %1 is outside %2 to %3")
            .arg(date.year)
            .arg(FirstHistoricalYear)
            .arg(LastHistoricalYear);
    case DateRefusal::NoSuchDay:
        if (date.month < 1 || date.month > 12)
            return Words::tr("there is no month %1 (1 to 12)").arg(date.month);
        return Words::tr("%1 %2 has no day %3")
            .arg(shownMonthNames()[date.month - 1])
            .arg(date.year)
            .arg(date.day);
    case DateRefusal::LostInReform:
        return Words::tr("%1 October 1582 never was: the calendar reform followed 4 October "
                         "(Julian) with 15 October (Gregorian)")
            .arg(date.day);
    }
    return {};
}

namespace {

QString writtenDatePattern() {
    //: a date: %1 the day, %2 the month's name, %3 the year
    return Words::tr("%1 %2 %3");
}

} // namespace

QString writtenDate(const HistoricalDate &date) {
    // The Aztec year that 1 January of year 1 falls in began the year before, which has no year 0.
    const QString year = date.year > 0 ? QString::number(date.year)
                                       //: a year before year 1: %1 the year, as "1 BC"
                                       : Words::tr("%1 BC").arg(1 - date.year);
    return writtenDatePattern().arg(date.day).arg(shownMonthNames()[date.month - 1], year);
}

QStringList dateJoiningWords() {
    static const QRegularExpression markers(QStringLiteral("%\\d"));
    static const QRegularExpression gaps(QStringLiteral("[\\s,]+"));
    QStringList words = writtenDatePattern().remove(markers).split(gaps, Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

DayInCount dayInCount(qint64 fixed) {
    return dayInCount(fixed, Correlations[CasoIndex], LordsRule::Restart);
}

DayInCount dayInCount(qint64 fixed, const Correlation &correlation, LordsRule lords) {
    const YearPlace place = yearPlaceOf(fixed, correlation);
    DayInCount day;
    day.fixed = fixed;
    day.position = positionOf(fixed, place, correlation);
    day.countStandsStill = countStandsStill(place);
    day.nemontemiDays = NemontemiDays + (place.julianLeapYear ? 1 : 0);
    day.number = (day.position - 1) % DayNumberCount + 1;
    day.sign = (day.position - 1) % DayNameCount;
    day.trecena = (day.position - 1) / DayNumberCount;
    day.lordOfNight = lords == LordsRule::Restart ? (day.position - 1) % LordOfNightCount
                                                  : continuousLordOf(fixed);

    if (place.ordinal < VeintenaCount * VeintenaDays) {
        day.veintenaNumber = place.ordinal / VeintenaDays + 1;
        day.veintena = (place.ordinal / VeintenaDays + correlation.firstVeintena) % VeintenaCount;
        day.dayOfVeintena = place.ordinal % VeintenaDays + 1;
    } else {
        day.veintena = NemontemiIndex;
        day.dayOfVeintena = place.ordinal - VeintenaCount * VeintenaDays + 1;
    }
    // A year is named by the day its Tititl ends. Days after its Tititl (the nemontemi, and
    // Izcalli where it closes the year) end no Tititl of their own: they keep the name of the
    // year whose Tititl has just ended, so that every day has a year name. For them the year's
    // 20 Tititl lies behind the day, otherwise ahead of it.
    const int tititlEnds =
        (TititlRow - correlation.firstVeintena + VeintenaCount) % VeintenaCount * VeintenaDays +
        VeintenaDays - 1;
    // Tititl ends inside the year of the day, whatever its length.
    const int yearEnd = positionOf(place.start + tititlEnds, place.at(tititlEnds), correlation);
    day.yearNumber = (yearEnd - 1) % DayNumberCount + 1;
    day.yearSign = (yearEnd - 1) % DayNameCount;
    return day;
}

qint64 nextDayAt(qint64 after, int position, const Correlation &correlation) {
    // The count moves on at most one place a day, so a jump by the places still to go never
    // passes the day sought.
    qint64 day = after + 1;
    for (;;) {
        const int togo =
            static_cast<int>(floorMod(position - positionOf(day, correlation), CountLength));
        if (togo == 0 && positionOf(day - 1, correlation) != position)
            return day;
        day += togo == 0 ? 1 : togo;
    }
}

namespace {

// The first day before `before` on which the count is at `position`, the first of two where it
// stood still there.
qint64 previousDayAt(qint64 before, int position, const Correlation &correlation) {
    qint64 day = before - 1;
    for (;;) {
        const int back =
            static_cast<int>(floorMod(positionOf(day, correlation) - position, CountLength));
        if (back == 0)
            break;
        day -= back;
    }
    while (positionOf(day - 1, correlation) == position)
        --day;
    return day;
}

} // namespace

qint64 dayOfPlaceInRound(qint64 fixed, int position, const Correlation &correlation) {
    const int here = positionOf(fixed, correlation);
    if (position == here)
        return fixed;
    return position > here ? nextDayAt(fixed, position, correlation)
                           : previousDayAt(fixed, position, correlation);
}

int trecenaFirstSign(int trecena) {
    return (DayNumberCount * trecena) % DayNameCount;
}

const QString &mayanDayOfSign(int sign) {
    return mayanDayNames()[(CipactliMayanIndex + sign) % DayNameCount];
}

QString daySignName(int sign) {
    return traditionalSignRow(sign).DaySign;
}

QString dayName(int number, int sign) {
    return QString::number(number) + QLatin1Char(' ') + daySignName(sign);
}

QString veintenaName(int veintena) {
    return VeintenaCatalogue()[veintena].name;
}

QString lordOfNightName(int lord) {
    return NightLordCatalogue()[lord].name;
}

int classicCountPosition(int tonalpohualliPosition) {
    // The classic count opens at 8 Chuen, the day with number 8 and Chuen's place in the twenty,
    // Ozomatli's (sign 10): 8 Ozomatli is position 151 from 1 Cipactli.
    constexpr int ClassicStart = 151;
    return (tonalpohualliPosition - ClassicStart + CountLength) % CountLength + 1;
}

} // namespace tonalmatic
