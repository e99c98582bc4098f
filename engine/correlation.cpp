#include "engine/correlation.h"

#include <QtGlobal>

namespace tonalmatic {

namespace {

// 13 August 1521 (Julian), the fall of Tenochtitlan: 1 Coatl, 2 Xocotlhuetzi.
constexpr HistoricalDate FallOfTenochtitlan{1521, 8, 13};
constexpr int OneCoatl = 105;                       // counted from 1 Cipactli
constexpr int TwoXocotlhuetziOrdinal = 10 * 20 + 1; // counted from Caso's 1 Izcalli
constexpr int IzcalliRow = 0;
constexpr int AtlcahualoRow = 1;

} // namespace

const std::array<Correlation, 2> Correlations = {{
    {"caso",
     "Caso",
     QT_TRANSLATE_NOOP("Correlations",
                       "Alfonso Caso tied the count to the fall of Tenochtitlan, 13 August 1521 "
                       "(Julian), which the chronicles name 1 Coatl in the year 3 Calli. The year "
                       "opens with Izcalli and ends with Tititl and the five nemontemi; it is "
                       "named by the day on which its Tititl ends. Calendrical Calculations "
                       "reckons the Aztec calendars so."),
     {{{"Alfonso Caso", "Los calendarios prehispánicos", 1967},
       {"Edward M. Reingold and Nachum Dershowitz", "Calendrical Calculations", 2018}}},
     FallOfTenochtitlan,
     OneCoatl,
     TwoXocotlhuetziOrdinal,
     IzcalliRow,
     false},
    {"caso-nicholson",
     "Caso-Nicholson",
     QT_TRANSLATE_NOOP("Correlations",
                       "The days of Caso's count, with the year laid out as H. B. Nicholson read "
                       "the sources: it opens with Atlcahualo, Izcalli is its last veintena and "
                       "the five nemontemi follow Izcalli. The year keeps the name of the day on "
                       "which its Tititl ends. The best-known web calendar, azteccalendar.com, "
                       "counts so by default."),
     {{{"H. B. Nicholson",
        "Religion in Pre-Hispanic Central Mexico (Handbook of Middle American "
        "Indians, vol. 10)",
        1971},
       {"Alfonso Caso", "Los calendarios prehispánicos", 1967}}},
     FallOfTenochtitlan,
     OneCoatl,
     TwoXocotlhuetziOrdinal,
     AtlcahualoRow,
     false},
}};

QString citation(const CorrelationSource &source) {
    return QStringLiteral("%1, %2 (%3)")
        .arg(QString::fromUtf8(source.author), QString::fromUtf8(source.work))
        .arg(source.year);
}

const Correlation *correlationNamed(QStringView key) {
    for (const Correlation &correlation : Correlations)
        if (key == QLatin1String(correlation.key))
            return &correlation;
    return nullptr;
}

std::optional<LordsRule> lordsRuleNamed(QStringView key) {
    for (const LordsRule rule : {LordsRule::Restart, LordsRule::Continuous})
        if (key == QLatin1String(keyOf(rule)))
            return rule;
    return std::nullopt;
}

const char *keyOf(LordsRule rule) {
    return rule == LordsRule::Restart ? "restart" : "continuous";
}

} // namespace tonalmatic
