#include "engine/daycount.h"

#include "engine/calendar.h"
#include "engine/catalogues.h"
#include "engine/countcatalogues.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace tonalmatic {

namespace {

// The refusals of a date, in the language spoken.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(DayCount)
};

// Division and remainder that round towards minus infinity, as the fixed-day formulas need for
// the days before the epochs.
constexpr qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
constexpr qint64 floorMod(qint64 a, qint64 b) {
    return a - b * floorDiv(a, b);
}

constexpr bool isJulianLeap(int year) {
    return floorMod(year, 4) == 0;
}

constexpr qint64 GregorianEpoch = 1;
// 1 January of year 1 in the Julian calendar is 30 December of year 0 in the Gregorian.
constexpr qint64 JulianEpoch = -1;

// Days before the first of `month` in a year, as if every February had 30 days, then corrected.
constexpr qint64 daysBeforeMonth(int month, bool leap) {
    const qint64 thirtyFebruary = floorDiv(367 * month - 362, 12);
    if (month <= 2)
        return thirtyFebruary;
    return thirtyFebruary - (leap ? 1 : 2);
}

// 15 October 1582, the first Gregorian day.
const qint64 ReformDay = fixedFromGregorian({1582, 10, 15});

// 13 August 1521 (Julian), the fall of Tenochtitlan: 1 Coatl, 2 Xocotlhuetzi, year 3 Calli.
const qint64 CasoCorrelation = fixedFromJulian({1521, 8, 13});
constexpr int CorrelationPosition = 105;            // 1 Coatl, counted from 1 Cipactli
constexpr int CorrelationYearOrdinal = 10 * 20 + 1; // 2 Xocotlhuetzi, counted from 1 Izcalli
constexpr int TititlLastOrdinal = 17 * 20 + 19;     // 20 Tititl
constexpr int XiuhpohualliLength = 365;

// The names come from the catalogues of the count's periods, one row each.
static_assert(NightLordCatalogueRows == LordOfNightCount);
static_assert(VeintenaCatalogueRows == VeintenaCount + 1); // and the nemontemi

int positionOf(qint64 fixed) {
    return static_cast<int>(
               floorMod(fixed - CasoCorrelation + CorrelationPosition - 1, TonalpohualliLength)) +
           1;
}

int yearOrdinalOf(qint64 fixed) {
    return static_cast<int>(
        floorMod(fixed - CasoCorrelation + CorrelationYearOrdinal, XiuhpohualliLength));
}

} // namespace

qint64 fixedFromJulian(const HistoricalDate &date) {
    const qint64 priorYears = date.year - 1;
    return JulianEpoch - 1 + 365 * priorYears + floorDiv(priorYears, 4) +
           daysBeforeMonth(date.month, isJulianLeap(date.year)) + date.day;
}

qint64 fixedFromGregorian(const HistoricalDate &date) {
    const qint64 priorYears = date.year - 1;
    return GregorianEpoch - 1 + 365 * priorYears + floorDiv(priorYears, 4) -
           floorDiv(priorYears, 100) + floorDiv(priorYears, 400) +
           daysBeforeMonth(date.month, isLeapYear(date.year)) + date.day;
}

namespace {

// The month and day of `fixed` in `year`, given where that year's 1 January and 1 March fall.
template <typename FromDate>
HistoricalDate monthAndDay(qint64 fixed, int year, bool leap, FromDate fromDate) {
    const qint64 priorDays = fixed - fromDate(HistoricalDate{year, 1, 1});
    const qint64 correction = fixed < fromDate(HistoricalDate{year, 3, 1}) ? 0 : (leap ? 1 : 2);
    const int month = static_cast<int>(floorDiv(12 * (priorDays + correction) + 373, 367));
    const int day = static_cast<int>(fixed - fromDate(HistoricalDate{year, month, 1}) + 1);
    return {year, month, day};
}

} // namespace

HistoricalDate julianFromFixed(qint64 fixed) {
    const int year = static_cast<int>(floorDiv(4 * (fixed - JulianEpoch) + 1464, 1461));
    return monthAndDay(fixed, year, isJulianLeap(year), fixedFromJulian);
}

HistoricalDate gregorianFromFixed(qint64 fixed) {
    const qint64 d0 = fixed - GregorianEpoch;
    const qint64 n400 = floorDiv(d0, 146097);
    const qint64 d1 = floorMod(d0, 146097);
    const qint64 n100 = floorDiv(d1, 36524);
    const qint64 d2 = floorMod(d1, 36524);
    const qint64 n4 = floorDiv(d2, 1461);
    const qint64 d3 = floorMod(d2, 1461);
    const qint64 n1 = floorDiv(d3, 365);
    // The last day of a leap year ends a four-hundred or four-year cycle without a new year.
    const qint64 completed = 400 * n400 + 100 * n100 + 4 * n4 + n1;
    const int year = static_cast<int>(n100 == 4 || n1 == 4 ? completed : completed + 1);
    return monthAndDay(fixed, year, isLeapYear(year), fixedFromGregorian);
}

qint64 fixedFromHistorical(const HistoricalDate &date) {
    const qint64 gregorian = fixedFromGregorian(date);
    return gregorian >= ReformDay ? gregorian : fixedFromJulian(date);
}

bool isJulianDay(qint64 fixed) {
    return fixed < ReformDay;
}

HistoricalDate historicalFromFixed(qint64 fixed) {
    return isJulianDay(fixed) ? julianFromFixed(fixed) : gregorianFromFixed(fixed);
}

DateRefusal checkHistoricalDate(const HistoricalDate &date) {
    if (date.year < FirstHistoricalYear || date.year > LastHistoricalYear)
        return DateRefusal::OutOfRange;
    if (date.month < 1 || date.month > 12 || date.day < 1)
        return DateRefusal::NoSuchDay;
    if (date.year == 1582 && date.month == 10 && date.day >= 5 && date.day <= 14)
        return DateRefusal::LostInReform;
    const bool gregorian = fixedFromGregorian(date) >= ReformDay;
    const bool leap = gregorian ? isLeapYear(date.year) : isJulianLeap(date.year);
    const int length =
        date.month == 2 ? (leap ? 29 : 28) : int(MonthTable[size_t(date.month - 1)].days);
    return date.day > length ? DateRefusal::NoSuchDay : DateRefusal::None;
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

DayInCount dayInCount(qint64 fixed) {
    DayInCount day;
    day.fixed = fixed;
    day.position = positionOf(fixed);
    day.number = (day.position - 1) % DayNumberCount + 1;
    day.sign = (day.position - 1) % DayNameCount;
    day.trecena = (day.position - 1) / DayNumberCount;
    day.lordOfNight = (day.position - 1) % LordOfNightCount;

    const int ordinal = yearOrdinalOf(fixed);
    day.veintena = ordinal / 20;
    day.dayOfVeintena = ordinal % 20 + 1;
    // A year is named by the day its Tititl ends. The nemontemi end no Tititl of their own: they
    // keep the name of the year whose Tititl has just ended, the year they follow, so that every
    // day has a year name and `veintena == NemontemiIndex` tells the unlucky days apart. Among
    // them the year's 20 Tititl lies behind the day, otherwise ahead of it.
    const int yearEnd = positionOf(fixed - ordinal + TititlLastOrdinal);
    day.yearNumber = (yearEnd - 1) % DayNumberCount + 1;
    day.yearSign = (yearEnd - 1) % DayNameCount;
    return day;
}

int trecenaFirstSign(int trecena) {
    return (DayNumberCount * trecena) % DayNameCount;
}

const QString &mayanDayOfSign(int sign) {
    return mayanDayNames()[(CipactliMayanIndex + sign) % DayNameCount];
}

QString daySignName(int sign) {
    const int row = (CipactliMayanIndex + sign) % DayNameCount;
    return TraditionalDaySignCatalogue()[row].DaySign;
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
    return (tonalpohualliPosition - ClassicStart + TonalpohualliLength) % TonalpohualliLength + 1;
}

} // namespace tonalmatic
