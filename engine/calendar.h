#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tonalmatic {

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2016;
// The days of the 260-day count (the tonalpohualli): thirteen numbers with twenty signs.
inline constexpr int CountLength = 260;
inline constexpr int DayNumberCount = 13;
inline constexpr int DayNameCount = 20;
static_assert(CountLength == DayNumberCount * DayNameCount);

// Offset of 1 March of each year 1900..2016 in the 260-day count. From one 1 March to the next
// there are 365 days (105 modulo 260), one more when the February in between has a 29th day.
using YearTableType = std::array<qint16, LastYear - FirstYear + 1>;
extern const YearTableType YearTable;

// Each month's offsets rise by one a day from the offset of its first day.
struct MonthRow {
    const char *name; // English, as reading files keep it
    qint16 firstDayOffset;
    qint16 days; // February is counted with 29
};
extern const std::array<MonthRow, 12> MonthTable;

// Day number (1..13) and Mayan day name of each position 1..260, at index position - 1.
extern const std::array<qint8, CountLength> DayNoTable;
const std::array<QString, CountLength> &MayanDayTable();

// Positions in the month list, which runs from January.
inline constexpr int JanuaryIndex = 0;
inline constexpr int FebruaryIndex = 1;

// English month names in calendar order; the month lists show them and readings store them.
const QStringList &monthNames();
// The same names as the program shows them: Qt's names in the locale of the language it speaks
// (engine/language.h). A window shows these and keeps the English name of the month chosen.
const QStringList &shownMonthNames();
// The shown name of the month kept as `englishName`; a name that is none of the twelve as it is.
QString shownMonthName(const QString &englishName);
// 0 for January ... 11 for December; nullopt unless `name` is exactly one of the twelve.
std::optional<int> monthIndex(const QString &name);

// In the Gregorian calendar, as Qt's QDate keeps it.
bool isLeapYear(int year);
// Days of a month (index 0 to 11) in a given year.
int daysInMonth(int year, int monthIndex);

// Offset of 1 March of `year` in the 260-day count; nullopt outside FirstYear..LastYear.
std::optional<int> yearEntry(int year);
// Days from 1 March to the given day, counted along March ... February (February with 29 days),
// modulo 260; nullopt for an unknown month name or a day the month never has.
std::optional<int> dayOffset(const QString &monthName, int day);

// Position 1..260 of a date in the count. A month or day without an offset counts as 1 March,
// as the month tables have always done; nullopt when the year has no entry.
std::optional<int> countPosition(int year, const QString &monthName, int day);

int dayNumberOf(int position);           // 1..13
const QString &mayanDayOf(int position); // key of the day-sign catalogue
// The 20 Mayan day names in the order of the cycle, which starts at Chuen.
const std::array<QString, DayNameCount> &mayanDayNames();
// Where the cycle reaches Imix ("IMOSH - (IMIX)"), the partner of Cipactli, the first Aztec sign;
// each Aztec sign after Cipactli goes with the next Maya day.
inline constexpr int CipactliMayanIndex = 10;

} // namespace tonalmatic
