#include "engine/calendar.h"

#include "engine/language.h"

#include <QCalendar>
#include <QDate>

using namespace Qt::StringLiterals;

namespace tonalmatic {

namespace {

// The table is made at compile time, so that it is whole before any other file's statics read it;
// QDate's leap years are not constexpr, so the Gregorian rule is spelled out here; the test that
// walks every accepted date holds the table to Qt's calendar.
constexpr bool isGregorianLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr YearTableType buildYearTable() {
    YearTableType table{};
    table[0] = 147;
    for (int year = FirstYear + 1; year <= LastYear; ++year) {
        const int step = isGregorianLeapYear(year) ? 106 : 105;
        table[year - FirstYear] =
            static_cast<qint16>((table[year - FirstYear - 1] + step) % CountLength);
    }
    return table;
}

constexpr std::array<qint8, CountLength> buildDayNoTable() {
    std::array<qint8, CountLength> table{};
    for (int position = 1; position <= CountLength; ++position)
        table[position - 1] = static_cast<qint8>((position + 6) % DayNumberCount + 1);
    return table;
}

// The K'iche' name, then the Yucatec name in brackets.
const std::array<QString, DayNameCount> &cycle() {
    static const std::array<QString, DayNameCount> names = {
        u"BATZ - (CHUEN)"_s,   u"E - (EB)"_s,        u"AJ - (BEN)"_s,       u"ISH - (IX)"_s,
        u"TZIKIN - (MEN)"_s,   u"AJMAK - (CIB)"_s,   u"NOJ - (CABAN)"_s,    u"TIJASH - (ETZNAB)"_s,
        u"KAWOK - (CAUAC)"_s,  u"AJPU - (AHUA)"_s,   u"IMOSH - (IMIX)"_s,   u"IK - (IK)"_s,
        u"AKABAL - (AKBAL)"_s, u"KAT - (KAN)"_s,     u"KAN - (CHICCHAN)"_s, u"KAME - (CIMI)"_s,
        u"KIEJ - (MANIK)"_s,   u"KANIL - (LAMAT)"_s, u"TOJ - (MULUK)"_s,    u"TZI - (OC)"_s,
    };
    return names;
}

constexpr int wrapIntoCount(int sum) {
    return ((sum - 1) % CountLength + CountLength) % CountLength + 1;
}

constexpr int DaysFromMarchToMarchModCount = 105;

} // namespace

constinit const YearTableType YearTable = buildYearTable();

const std::array<MonthRow, 12> MonthTable = {{
    {"January", 46, 31},
    {"February", 77, 29},
    {"March", 0, 31},
    {"April", 31, 30},
    {"May", 61, 31},
    {"June", 92, 30},
    {"July", 122, 31},
    {"August", 153, 31},
    {"September", 184, 30},
    {"October", 214, 31},
    {"November", 245, 30},
    {"December", 15, 31},
}};

const std::array<qint8, CountLength> DayNoTable = buildDayNoTable();

const std::array<QString, CountLength> &MayanDayTable() {
    static const std::array<QString, CountLength> table = [] {
        std::array<QString, CountLength> names;
        for (int position = 1; position <= CountLength; ++position)
            names[position - 1] = cycle()[(position - 1) % DayNameCount];
        return names;
    }();
    return table;
}

const std::array<QString, DayNameCount> &mayanDayNames() {
    return cycle();
}

const QStringList &monthNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const MonthRow &month : MonthTable)
            list << QString::fromLatin1(month.name);
        return list;
    }();
    return names;
}

const QStringList &shownMonthNames() {
    static PerLanguage<QStringList> names([] {
        const QLocale locale = localeSpoken();
        QStringList list;
        for (int month = 1; month <= int(MonthTable.size()); ++month)
            list << locale.standaloneMonthName(month, QLocale::LongFormat);
        return list;
    });
    return names.current();
}

QString shownMonthName(const QString &englishName) {
    const std::optional<int> index = monthIndex(englishName);
    return index ? shownMonthNames()[*index] : englishName;
}

std::optional<int> monthIndex(const QString &name) {
    const qsizetype index = monthNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return static_cast<int>(index);
}

bool isLeapYear(int year) {
    return QDate::isLeapYear(year);
}

int daysInMonth(int year, int month) {
    return QCalendar(QCalendar::System::Gregorian).daysInMonth(month + 1, year);
}

std::optional<int> yearEntry(int year) {
    if (year < FirstYear || year > LastYear)
        return std::nullopt;
    return YearTable[year - FirstYear];
}

std::optional<int> dayOffset(const QString &monthName, int day) {
    const std::optional<int> month = monthIndex(monthName);
    if (!month || day < 1 || day > MonthTable[*month].days)
        return std::nullopt;
    return (MonthTable[*month].firstDayOffset + day - 1) % CountLength;
}

std::optional<int> countPosition(int year, const QString &monthName, int day) {
    const std::optional<int> entry = yearEntry(year);
    if (!entry)
        return std::nullopt;
    const std::optional<int> offset = dayOffset(monthName, day);
    if (!offset)
        return wrapIntoCount(*entry);

    int sum = *entry + *offset;
    // The year entry counts from 1 March, so January and February belong to the count year that
    // began on 1 March of the year before: step back over that year's length.
    const int month = *monthIndex(monthName);
    if (month == JanuaryIndex || month == FebruaryIndex)
        sum -= DaysFromMarchToMarchModCount + (isLeapYear(year) ? 1 : 0);
    return wrapIntoCount(sum);
}

int dayNumberOf(int position) {
    return DayNoTable[position - 1];
}

const QString &mayanDayOf(int position) {
    return MayanDayTable()[position - 1];
}

} // namespace tonalmatic
