#include "engine/correlation.h"
#include "engine/countyear.h"
#include "engine/daycount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace tonalmatic;

namespace {

class CountYear : public ::testing::TestWithParam<std::size_t> {
  protected:
    const Correlation &model() const { return Correlations[GetParam()]; }
};

// Over a stretch of whole years every mark comes as often as the counts make it come, and each
// sits on a day that the day-by-day count agrees with.
TEST_P(CountYear, MarksFollowTheDayCount) {
    const qint64 first = firstDayOfHistoricalYear(2012);
    constexpr qint64 FourYears = qint64{4} * 365;
    const qint64 last = first + FourYears - 1;
    std::map<CountMark, int> seen;
    qint64 previousTrecena = 0;
    for (const MarkedDay &marked : marksBetween(first, last, model(), LordsRule::Restart)) {
        ++seen[marked.mark];
        const DayInCount day = dayInCount(marked.day.fixed, model(), LordsRule::Restart);
        EXPECT_EQ(day.position, marked.day.position);
        switch (marked.mark) {
        case CountMark::YearBegins:
            EXPECT_EQ(day.veintenaNumber, 1);
            EXPECT_EQ(day.dayOfVeintena, 1);
            EXPECT_EQ(day.veintena, model().firstVeintena);
            break;
        case CountMark::VeintenaBegins:
            EXPECT_EQ(day.dayOfVeintena, 1);
            EXPECT_NE(day.veintena, NemontemiIndex);
            EXPECT_EQ(dayInCount(day.fixed - 1, model(), LordsRule::Restart).dayOfVeintena != 20,
                      day.veintenaNumber == 1);
            break;
        case CountMark::Nemontemi:
            EXPECT_EQ(day.veintena, NemontemiIndex);
            break;
        case CountMark::TrecenaBegins:
            EXPECT_EQ(day.number, 1);
            if (previousTrecena != 0) {
                EXPECT_EQ(day.fixed - previousTrecena, 13);
            }
            previousTrecena = day.fixed;
            break;
        }
    }
    EXPECT_EQ(seen[CountMark::YearBegins], 4);
    EXPECT_EQ(seen[CountMark::VeintenaBegins], 4 * 18);
    EXPECT_EQ(seen[CountMark::Nemontemi], 4 * 5);
    EXPECT_EQ(seen[CountMark::TrecenaBegins], (FourYears + 12) / 13);
}

TEST_P(CountYear, YearsSpanningCoverTheWholeStretch) {
    for (const int year : {1, 1521, 1582, 2012, 9999}) {
        const qint64 first = firstDayOfHistoricalYear(year);
        const qint64 last = lastDayOfHistoricalYear(year);
        const auto years = yearsSpanning(first, last, model(), LordsRule::Restart);
        ASSERT_EQ(years.size(), 2u) << year; // a 365-day year never lies within a European one
        EXPECT_LE(years.front().fixed, first);
        EXPECT_GT(years.front().fixed + 365, first);
        EXPECT_EQ(years.back().fixed - years.front().fixed, 365);
        EXPECT_LE(years.back().fixed, last);
        EXPECT_NE(years.front().yearNumber * 20 + years.front().yearSign,
                  years.back().yearNumber * 20 + years.back().yearSign);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, CountYear,
                         ::testing::Range<std::size_t>(0, Correlations.size()),
                         [](const auto &info) {
                             return std::string(Correlations[info.param].key) == "caso"
                                        ? std::string("Caso")
                                        : std::string("CasoNicholson");
                         });

TEST(HistoricalYear, ReformYearLacksItsTenDays) {
    EXPECT_EQ(lastDayOfHistoricalYear(1582) - firstDayOfHistoricalYear(1582) + 1, 355);
    EXPECT_EQ(lastDayOfHistoricalYear(1500) - firstDayOfHistoricalYear(1500) + 1, 366); // Julian
    EXPECT_EQ(lastDayOfHistoricalYear(1900) - firstDayOfHistoricalYear(1900) + 1, 365);
}

TEST(Returns, ComeEvery260DaysAfterTheDayGiven) {
    const DayInCount xochitl = dayInCount(fixedFromHistorical({2012, 12, 21})); // 4 Xochitl
    for (const qint64 from : {xochitl.fixed - 1, xochitl.fixed, xochitl.fixed + 259,
                              fixedFromHistorical({2026, 12, 14})}) {
        const auto returns = returnsAfter(xochitl, from, 20);
        ASSERT_EQ(returns.size(), 20u);
        EXPECT_GT(returns.front(), from);
        EXPECT_LE(returns.front() - 260, from);
        for (std::size_t i = 0; i < returns.size(); ++i) {
            EXPECT_EQ(dayInCount(returns[i]).position, xochitl.position);
            if (i > 0) {
                EXPECT_EQ(returns[i] - returns[i - 1], 260);
            }
        }
    }
    // None beyond the last day the calendars reach.
    const qint64 lastDay = lastDayOfHistoricalYear(9999);
    const auto late = returnsAfter(xochitl, lastDay - 300, 20);
    EXPECT_LE(late.size(), 2u);
    EXPECT_TRUE(std::all_of(late.begin(), late.end(), [&](qint64 d) { return d <= lastDay; }));
}

} // namespace
