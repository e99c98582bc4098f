#include "engine/calendar.h"
#include "engine/reading.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace tonalmatic;

namespace {

std::vector<Reading> everySupportedDate() {
    std::vector<Reading> dates;
    for (int year = FirstYear; year <= LastYear; ++year)
        for (int month = 0; month < 12; ++month)
            for (int day = 1; day <= daysInMonth(year, month); ++day) {
                Reading reading;
                reading.inputs = {
                    {}, static_cast<qint16>(year), monthNames()[month], static_cast<qint16>(day)};
                dates.push_back(reading);
            }
    return dates;
}

// One iteration is one reading; the reported time per iteration is the average over all dates.
void BM_CalculateReadingEveryDate(benchmark::State &state) {
    std::vector<Reading> dates = everySupportedDate();
    size_t next = 0;
    for (auto _ : state) {
        Reading &reading = dates[next];
        benchmark::DoNotOptimize(CalculateReading(reading));
        next = next + 1 == dates.size() ? 0 : next + 1;
    }
    state.counters["dates"] = static_cast<double>(dates.size());
}
BENCHMARK(BM_CalculateReadingEveryDate);

} // namespace
