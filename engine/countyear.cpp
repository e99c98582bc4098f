#include "engine/countyear.h"

#include "engine/calendar.h"

namespace tonalmatic {

namespace {

bool opensYear(const DayInCount &day) {
    return day.veintenaNumber == 1 && day.dayOfVeintena == 1;
}

constexpr int YearLength = VeintenaCount * 20 + NemontemiDays;

} // namespace

std::vector<MarkedDay> marksBetween(qint64 first, qint64 last, const Correlation &correlation,
                                    LordsRule lords) {
    std::vector<MarkedDay> marks;
    for (qint64 fixed = first; fixed <= last; ++fixed) {
        const DayInCount day = dayInCount(fixed, correlation, lords);
        if (opensYear(day))
            marks.push_back({CountMark::YearBegins, day});
        if (day.veintena != NemontemiIndex && day.dayOfVeintena == 1)
            marks.push_back({CountMark::VeintenaBegins, day});
        if (day.veintena == NemontemiIndex)
            marks.push_back({CountMark::Nemontemi, day});
        if (day.number == 1)
            marks.push_back({CountMark::TrecenaBegins, day});
    }
    return marks;
}

std::vector<DayInCount> yearsSpanning(qint64 first, qint64 last, const Correlation &correlation,
                                      LordsRule lords) {
    qint64 start = first;
    while (!opensYear(dayInCount(start, correlation, lords)))
        --start;
    std::vector<DayInCount> years;
    for (; start <= last; start += YearLength)
        years.push_back(dayInCount(start, correlation, lords));
    return years;
}

qint64 firstDayOfHistoricalYear(int year) {
    return fixedFromHistorical({year, 1, 1});
}

qint64 lastDayOfHistoricalYear(int year) {
    return fixedFromHistorical({year, 12, 31});
}

std::vector<qint64> returnsAfter(const DayInCount &day, qint64 from, int count) {
    // Every model keeps Caso's 260-day count, so its own is as good as any here.
    const int next = dayInCount(from + 1).position;
    qint64 fixed = from + 1 + floorMod(day.position - next, CountLength);
    const qint64 lastDay = lastDayOfHistoricalYear(LastHistoricalYear);
    std::vector<qint64> returns;
    for (; static_cast<int>(returns.size()) < count && fixed <= lastDay; fixed += CountLength)
        returns.push_back(fixed);
    return returns;
}

} // namespace tonalmatic
