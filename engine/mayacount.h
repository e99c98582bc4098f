#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The Maya count of a day: its Long Count, its day in the 260-day Tzolk'in and the 365-day Haab',
// the two together as the Calendar Round, and the Lord of the Night of the nine (G1 to G9).
//
// The Long Count is tied to the days of the European calendars by a correlation: the Julian day
// number of its era day, 13.0.0.0.0 4 Ajaw 8 Kumk'u. None is settled; three are offered, each
// named with its source. The correlation moves only these counts: the Aztec count, and the Maya
// day names that the readings pair with the Aztec signs, are reckoned on their own.

namespace tonalmatic {

struct MayaCorrelation {
    int eraJulianDay; // the Julian day number of 13.0.0.0.0 4 Ajaw 8 Kumk'u
    const char *name;
    const char *source;
};

inline constexpr int DefaultMayaCorrelation = 584283;

// Three correlations, the Goodman–Martínez–Thompson first and the default.
inline constexpr std::array<MayaCorrelation, 3> MayaCorrelations = {{
    {584283, "Goodman-Martínez-Thompson",
     "J. E. S. Thompson, \"Maya Chronology: The Correlation Question\", Carnegie Institution of "
     "Washington, 1935"},
    {584285, "Lounsbury",
     "F. G. Lounsbury, \"Maya Numeration, Computation, and Calendrical Astronomy\", Dictionary of "
     "Scientific Biography 15, 1978"},
    {584286, "Martin-Skidmore",
     "S. Martin and J. Skidmore, \"Exploring the 584286 Correlation between the Maya and European "
     "Calendars\", The PARI Journal 13(2), 2012"},
}};

// The correlation of `eraJulianDay`; nullptr for none of the three.
const MayaCorrelation *mayaCorrelation(int eraJulianDay);

// The day names of the Tzolk'in, Imix first, and the months of the Haab', Pop first and Wayeb'
// (the five days after the eighteen months) last, in the orthography of the Academia de Lenguas
// Mayas de Guatemala (1989) that epigraphers use today.
extern const std::array<const char *, 20> TzolkinNames;
extern const std::array<const char *, 19> HaabMonthNames;
// The same names as older books spell them, in the colonial Yucatec way (Ahau, Kankin).
extern const std::array<const char *, 20> OlderTzolkinNames;
extern const std::array<const char *, 19> OlderHaabMonthNames;
inline constexpr int WayebIndex = 18;

struct MayaDay {
    qint64 daysSinceEra = 0;
    // Bak'tun, k'atun, tun, winal, k'in, counted from 0 at the era day as Calendrical
    // Calculations counts them, and the bak'tun not folded at 13 or 20: 21 December 2012 ends the
    // thirteenth bak'tun, 13.0.0.0.0, and 31 December 9999 is 33.5.3.6.1.
    std::array<qint64, 5> longCount = {};
    int tzolkinNumber = 0; // 1..13
    int tzolkinName = 0;   // 0 Imix ... 19 Ajaw
    int haabDay = 0;       // 0 (the month's seating) to 19, or 0..4 in Wayeb'
    int haabMonth = 0;     // 0 Pop ... 17 Kumk'u, WayebIndex
    int lordOfNight = 0;   // 1..9: G9 on the era day and on every ninth day from it
};

// The Maya count of the fixed day (R.D., engine/daycount.h) under the correlation.
MayaDay mayaDayOf(qint64 fixed, int eraJulianDay = DefaultMayaCorrelation);

QString longCountText(const MayaDay &day);          // "13.0.0.0.0"
QString tzolkinText(const MayaDay &day);            // "4 Ajaw"
QString haabText(const MayaDay &day);               // "3 K'ank'in", "2 Wayeb'"
QString calendarRoundText(const MayaDay &day);      // "4 Ajaw 3 K'ank'in"
QString mayaLordText(const MayaDay &day);           // "G9"
QString olderCalendarRoundText(const MayaDay &day); // "4 Ahau 3 Kankin"

} // namespace tonalmatic
