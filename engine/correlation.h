#pragma once

#include "engine/daycount.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The models that tie the Aztec counts to the dates of the European calendars. No model is
// settled: each is one scholar's reading of the sources, named with its sources, and the person
// chooses. Every model here keeps Caso's days of the 260-day count; they differ in how the
// 365-day year is laid out and named.

namespace tonalmatic {

struct CorrelationSource {
    const char *author;
    const char *work;
    int year;
};

struct Correlation {
    const char *key;  // as the command line and the settings name it: "caso"
    const char *name; // "Caso"
    // What the model holds, in a few plain sentences; translated in the context "Correlations".
    const char *account;
    std::array<CorrelationSource, 2> sources;
    // The anchor: a date, and its days in both counts as Caso places them.
    HistoricalDate anchor;
    int anchorPosition;    // in the 260-day count, 1 for 1 Cipactli
    int anchorCasoOrdinal; // in the 365-day year from Caso's 1 Izcalli, 0 for 1 Izcalli
    // The veintena that opens the year (its row in the veintena catalogue, Izcalli first); the
    // year runs through the eighteen in the catalogue's order from there, then the five
    // nemontemi. A year is named by the day of the count on which its Tititl ends.
    int firstVeintena;
    // The year is a vague year of 365 days: it keeps to no European year and wanders through
    // them, a quarter of a day a year.
    bool keepsToTheJulianYear;
};

// Caso's correlation, as Reingold and Dershowitz's Calendrical Calculations reckons it: 13
// August 1521 (Julian), the fall of Tenochtitlan, is 1 Coatl, 2 Xocotlhuetzi, in the year
// 3 Calli; the year opens with Izcalli. Then Nicholson's layout of the same days, with Izcalli
// the last veintena, as the best-known web calendar (azteccalendar.com) offers it by default.
extern const std::array<Correlation, 2> Correlations;
inline constexpr std::size_t CasoIndex = 0;

// A source as a reference names it: "Alfonso Caso, Los calendarios prehispánicos (1967)".
QString citation(const CorrelationSource &source);

// The model of `key`; nullptr for none.
const Correlation *correlationNamed(QStringView key);

// How the nine Lords of the Night run.
enum class LordsRule {
    // Again from Xiuhtecuhtli with each 260-day count, 1 Cipactli always under him: the
    // tonalamatls pair the nine with the 260 days so (Caso; Calendrical Calculations).
    Restart,
    // Unbroken from day to day (Kubler 1984), in step with the Maya series of the nine (Glyphs
    // G1 to G9) as Thompson (1929) paired them, Xiuhtecuhtli with G1 ... Tlaloc with G9: under
    // the GMT correlation G9 falls on 13.0.0.0.0, 21 December 2012.
    Continuous,
};

// The day in both counts under `correlation`, its Lord of the Night by `lords`.
DayInCount dayInCount(qint64 fixed, const Correlation &correlation, LordsRule lords);

// The rule of `key` ("restart", "continuous"); nullopt for none.
std::optional<LordsRule> lordsRuleNamed(QStringView key);
const char *keyOf(LordsRule rule);

} // namespace tonalmatic
