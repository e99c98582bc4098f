#include "engine/calendar.h"
#include "tests/support/case_names.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

using namespace tonalmatic;

namespace {

struct WorkedExample {
    int year;
    const char *month;
    int day;
    int position;
    int dayNumber;
    const char *mayanDay;
};

// January and February count from 1 March of the year before.
const WorkedExample workedExamples[] = {
    {1950, "January", 1, 150, 1, "AJPU - (AHUA)"},
    {1950, "February", 28, 208, 7, "TIJASH - (ETZNAB)"},
    {1950, "March", 1, 209, 8, "KAWOK - (CAUAC)"},
    {1950, "November", 15, 208, 7, "TIJASH - (ETZNAB)"},
    {1950, "November", 16, 209, 8, "KAWOK - (CAUAC)"},
    {1960, "February", 29, 221, 7, "BATZ - (CHUEN)"},
    {1900, "January", 1, 88, 4, "TIJASH - (ETZNAB)"},
    {2000, "February", 29, 11, 5, "IMOSH - (IMIX)"},
    {2000, "December", 31, 57, 12, "KIEJ - (MANIK)"},
    {2012, "December", 21, 10, 4, "AJPU - (AHUA)"},
    {2016, "December", 31, 181, 6, "BATZ - (CHUEN)"},
};

void PrintTo(const WorkedExample &example, std::ostream *out) {
    *out << example.day << ' ' << example.month << ' ' << example.year;
}

class WorkedExampleTest : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleTest, PlacesTheDateInTheCount) {
    const WorkedExample &example = GetParam();
    const std::optional<int> position =
        countPosition(example.year, QString::fromLatin1(example.month), example.day);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(*position, example.position);
    EXPECT_EQ(dayNumberOf(*position), example.dayNumber);
    EXPECT_EQ(mayanDayOf(*position), QString::fromLatin1(example.mayanDay));
}

INSTANTIATE_TEST_SUITE_P(Dates, WorkedExampleTest, testing::ValuesIn(workedExamples),
                         NamedAfterWhat());

TEST(YearTable, MatchesCheckValues) {
    const std::pair<int, int> checks[] = {{1900, 147}, {1901, 252}, {1902, 97},  {1903, 202},
                                          {1904, 48},  {1911, 4},   {1950, 209}, {1960, 222},
                                          {1999, 166}, {2000, 12},  {2012, 235}, {2016, 136}};
    for (const auto &[year, entry] : checks)
        EXPECT_EQ(yearEntry(year), entry) << year;
}

TEST(YearTable, HasNoEntryOutsideTheSupportedYears) {
    EXPECT_FALSE(yearEntry(1899).has_value());
    EXPECT_FALSE(yearEntry(2017).has_value());
    EXPECT_FALSE(countPosition(2017, QStringLiteral("March"), 1).has_value());
}

// A day's offset is how many days lie between it and the 1 March before it, in a count year
// whose February has a 29th day; QDate counts those days on its own calendar. Day 0 and the day
// after each month's last are refused, February's 30th among them.
TEST(DayOffset, CountsTheDaysSinceFirstOfMarchAndRefusesDaysAMonthNeverHas) {
    const QDate firstOfMarch(2003, 3, 1); // the next February, of 2004, has 29 days
    for (QDate date = firstOfMarch; date < firstOfMarch.addYears(1); date = date.addDays(1)) {
        const QString month = QLocale::c().monthName(date.month());
        EXPECT_EQ(dayOffset(month, date.day()), firstOfMarch.daysTo(date) % CountLength)
            << date.toString(Qt::ISODate).toStdString();
        const bool lastOfMonth = date.addDays(1).month() != date.month();
        if (date.day() == 1) {
            EXPECT_FALSE(dayOffset(month, 0).has_value()) << month.toStdString();
        }
        if (lastOfMonth) {
            EXPECT_FALSE(dayOffset(month, date.day() + 1).has_value()) << month.toStdString();
        }
    }
}

TEST(MonthTable, UnknownMonthsAndDaysCountAsFirstOfMarch) {
    const int firstOfMarch = *countPosition(1950, QStringLiteral("March"), 1);
    EXPECT_EQ(countPosition(1950, QStringLiteral("march"), 12), firstOfMarch);
    EXPECT_EQ(countPosition(1950, QString(), 12), firstOfMarch);
    EXPECT_EQ(countPosition(1950, QStringLiteral("April"), 31), firstOfMarch);
    EXPECT_EQ(countPosition(1950, QStringLiteral("February"), 30), firstOfMarch);
    EXPECT_EQ(countPosition(1950, QStringLiteral("May"), 0), firstOfMarch);
}

TEST(DayCycles, NumbersAndNamesRepeatTogetherOnlyAfter260Days) {
    EXPECT_EQ(dayNumberOf(1), 8);
    EXPECT_EQ(dayNumberOf(6), 13);
    EXPECT_EQ(dayNumberOf(7), 1);
    EXPECT_EQ(dayNumberOf(260), 7);
    EXPECT_EQ(mayanDayOf(1), QStringLiteral("BATZ - (CHUEN)"));
    EXPECT_EQ(dayNumberOf(14), dayNumberOf(1));
    EXPECT_NE(mayanDayOf(14), mayanDayOf(1));
    EXPECT_EQ(mayanDayOf(21), mayanDayOf(1));
    EXPECT_NE(dayNumberOf(21), dayNumberOf(1));
}

TEST(LeapYears, AreGregorian) {
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(1904));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(2001));
    EXPECT_EQ(daysInMonth(1900, 1), 28);
    EXPECT_EQ(daysInMonth(2000, 1), 29);
    EXPECT_EQ(daysInMonth(1901, 3), 30);
}

// The pieces the reading windows check a date with: the year's entry, the month's name as
// written, and the month's days in that year.
TEST(ClassicDate, EachPieceRefusesWhatIsWrong) {
    struct Case {
        int year;
        const char *month;
        int day;
        bool accepted;
    };
    const Case cases[] = {
        {1900, "February", 29, false}, {1904, "February", 29, true}, {2000, "February", 29, true},
        {1901, "February", 29, false}, {1950, "April", 31, false},   {1950, "April", 30, true},
        {1950, "December", 0, false},  {1950, "april", 1, false},    {1899, "December", 31, false},
        {2017, "January", 1, false},
    };
    for (const Case &c : cases) {
        const std::optional<int> month = monthIndex(QString::fromLatin1(c.month));
        const bool accepted =
            yearEntry(c.year) && month && c.day >= 1 && c.day <= daysInMonth(c.year, *month);
        EXPECT_EQ(accepted, c.accepted) << c.day << ' ' << c.month << ' ' << c.year;
    }
}

// Every day the program accepts, in order: each one step further in both cycles.
TEST(EveryAcceptedDate, AdvancesTheCountByOneDay) {
    std::optional<int> previous;
    int dates = 0;
    for (int year = FirstYear; year <= LastYear; ++year) {
        for (int month = 0; month < 12; ++month) {
            for (int day = 1; day <= daysInMonth(year, month); ++day, ++dates) {
                const QString &name = monthNames()[month];
                const std::optional<int> position = countPosition(year, name, day);
                ASSERT_TRUE(position.has_value());
                ASSERT_GE(*position, 1);
                ASSERT_LE(*position, CountLength);
                if (previous) {
                    const int expected = *previous % CountLength + 1;
                    ASSERT_EQ(*position, expected)
                        << day << ' ' << name.toStdString() << ' ' << year;
                    ASSERT_EQ(dayNumberOf(*position), dayNumberOf(*previous) % 13 + 1);
                    const auto &names = mayanDayNames();
                    const auto index = [&](int p) {
                        return std::find(names.begin(), names.end(), mayanDayOf(p)) - names.begin();
                    };
                    ASSERT_EQ(index(*position), (index(*previous) + 1) % DayNameCount);
                }
                previous = position;
            }
        }
    }
    EXPECT_EQ(dates, 42734);
}

} // namespace
