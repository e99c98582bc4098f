// The engine's Maya count of a run of days, one line a day, for maya_count_test.py to hold to an
// independent count:
//   maya_count_dump FIRST_JULIAN_DAY LAST_JULIAN_DAY STEP ERA_JULIAN_DAY
// prints "JULIAN_DAY LONG_COUNT|TZOLKIN|HAAB|LORD" for every STEPth day from the first to the last.
#include "engine/daycount.h"
#include "engine/mayacount.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: maya_count_dump FIRST LAST STEP ERA\n");
        return 2;
    }
    const qint64 first = std::atoll(argv[1]);
    const qint64 last = std::atoll(argv[2]);
    const qint64 step = std::atoll(argv[3]);
    const int era = std::atoi(argv[4]);
    for (qint64 julianDay = first; julianDay <= last && step > 0; julianDay += step) {
        const tonalmatic::MayaDay day =
            tonalmatic::mayaDayOf(julianDay - tonalmatic::JulianDayOfFixedZero, era);
        const QString line =
            QStringList{tonalmatic::longCountText(day), tonalmatic::tzolkinText(day),
                        tonalmatic::haabText(day), tonalmatic::mayaLordText(day)}
                .join(QLatin1Char('|'));
        std::printf("%lld %s\n", static_cast<long long>(julianDay), line.toUtf8().constData());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
