#include "engine/catalogues.h"
#include "engine/reading.h"

#include <gtest/gtest.h>

using namespace tonalmatic;

namespace {

Reading readingFor(int year, const char *month, int day, const char *name = "Ana") {
    Reading reading;
    reading.inputs = {QString::fromLatin1(name), static_cast<qint16>(year),
                      QString::fromLatin1(month), static_cast<qint16>(day)};
    return reading;
}

// Every result field, in one list, so a comparison cannot forget one.
auto results(const Reading &r) {
    return std::make_tuple(r.DayNo, r.DayNoName, r.DayNoDescription, r.DayNoGod,
                           r.DayNoGodDescription1, r.DayNoGodDescription2, r.MayanDay,
                           r.DaySignKeywords, r.DaySignEnglish, r.DaySign, r.DaySignDescription,
                           r.DaySignGod, r.DaySignGodDescription);
}

TEST(CalculateReading, FillsEveryFieldForTheWinterSolstice2012) {
    Reading reading = readingFor(2012, "December", 21);
    EXPECT_EQ(CalculateReading(reading), 10);
    EXPECT_EQ(reading.DayNo, 4);
    EXPECT_EQ(reading.DayNoName, QStringLiteral("4 (Nahui)"));
    EXPECT_EQ(reading.DayNoGod, QStringLiteral("Tonatiuh"));
    EXPECT_EQ(reading.MayanDay, QStringLiteral("AJPU - (AHUA)"));
    EXPECT_EQ(reading.DaySignKeywords, QStringLiteral("Affectionate and creative"));
    EXPECT_EQ(reading.DaySignEnglish, QStringLiteral("Dog"));
    EXPECT_EQ(reading.DaySign, QStringLiteral("Tochtli"));
    EXPECT_EQ(reading.DaySignGod, QStringLiteral("Tezcatlipoca"));

    const DayNoRow &number = DayNoCatalogue()[3];
    const DaySignRow &sign = DaySignCatalogue()[9];
    EXPECT_EQ(reading.DayNoDescription, number.DayNoDescription);
    EXPECT_EQ(reading.DayNoGodDescription1, number.DayNoGodDescription1);
    EXPECT_EQ(reading.DayNoGodDescription2, number.DayNoGodDescription2);
    EXPECT_EQ(reading.DaySignDescription, sign.DaySignDescription);
    EXPECT_EQ(reading.DaySignGodDescription, sign.DaySignGodDescription);
}

TEST(CalculateReading, FirstOfMarch1950) {
    Reading reading = readingFor(1950, "March", 1);
    EXPECT_EQ(CalculateReading(reading), 209);
    EXPECT_EQ(reading.DayNo, 8);
    EXPECT_EQ(reading.MayanDay, QStringLiteral("KAWOK - (CAUAC)"));
    EXPECT_EQ(reading.DaySign, QStringLiteral("Atl"));
    EXPECT_EQ(reading.DaySignEnglish, QStringLiteral("Water"));
    EXPECT_EQ(reading.DaySignGod, QStringLiteral("Patecatl"));
}

// 4 July 1975 lies 9256 days after 1 March 1950 (position 209): position 105, day number 8, and
// the fifth name of the cycle.
void expectFourthOfJuly1975(const Reading &r) {
    EXPECT_EQ(r.DayNo, 8);
    EXPECT_EQ(r.DayNoName, QStringLiteral("8 (Chicuei)"));
    EXPECT_EQ(r.DayNoGod, QStringLiteral("Tlaloc"));
    EXPECT_EQ(r.MayanDay, QStringLiteral("TZIKIN - (MEN)"));
    EXPECT_EQ(r.DaySign, QStringLiteral("Acatl"));
    EXPECT_EQ(r.DaySignGod, QStringLiteral("Mayahuel"));
}

TEST(CalculateReading, DependsOnlyOnTheDate) {
    Reading first = readingFor(1975, "July", 4, "Ana");
    Reading again = readingFor(1975, "July", 4, "Someone Else Entirely");
    EXPECT_EQ(CalculateReading(first), 105);
    EXPECT_EQ(CalculateReading(again), 105);
    expectFourthOfJuly1975(first);
    EXPECT_EQ(results(first), results(again));
    CalculateReading(again);
    EXPECT_EQ(results(first), results(again));
    EXPECT_EQ(again.inputs.PersonName, QStringLiteral("Someone Else Entirely"));
}

TEST(CalculateReading, OverwritesThePreviousResults) {
    Reading reading = readingFor(2012, "December", 21);
    CalculateReading(reading);
    reading.inputs.BirthYear = 1950;
    reading.inputs.BirthMonth = QStringLiteral("March");
    reading.inputs.BirthDay = 1;
    CalculateReading(reading);
    Reading fresh = readingFor(1950, "March", 1);
    CalculateReading(fresh);
    EXPECT_EQ(results(reading), results(fresh));
    EXPECT_EQ(reading.DayNo, 8);
    EXPECT_EQ(reading.DaySign, QStringLiteral("Atl"));
    EXPECT_EQ(reading.DayNoGodDescription1, DayNoCatalogue()[7].DayNoGodDescription1);
}

TEST(CalculateReading, LowerCaseMonthReadsAsFirstOfMarch) {
    // 1 March 1988: 13880 days after 1 March 1950, so position 49, day number 4 and the ninth name.
    Reading lower = readingFor(1988, "october", 9);
    Reading march = readingFor(1988, "March", 1);
    EXPECT_EQ(CalculateReading(lower), 49);
    EXPECT_EQ(CalculateReading(march), 49);
    EXPECT_EQ(lower.DayNoName, QStringLiteral("4 (Nahui)"));
    EXPECT_EQ(lower.DaySign, QStringLiteral("Atl"));
    EXPECT_EQ(results(lower), results(march));
}

TEST(CalculateReading, RefusesAYearWithoutEntryAndKeepsTheRecord) {
    Reading reading = readingFor(2012, "December", 21);
    CalculateReading(reading);
    const auto before = results(reading);
    reading.inputs.BirthYear = 1899;
    EXPECT_FALSE(CalculateReading(reading).has_value());
    EXPECT_EQ(results(reading), before);

    Reading untouched = readingFor(2017, "January", 1);
    EXPECT_FALSE(CalculateReading(untouched).has_value());
    EXPECT_EQ(untouched.DayNo, 0);
    EXPECT_TRUE(untouched.DaySign.isEmpty());
}

} // namespace
