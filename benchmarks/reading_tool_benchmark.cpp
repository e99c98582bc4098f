// How fast tonalmatic-reading --dates - writes readings: 100,000 dates a run, from a file into
// /dev/null, the whole process timed as a script waits for it. The goal is 100,000 readings a
// second; the counter "readings/s" gives the figure.
// And how long --ics takes to write a year's calendar file, the calendar module loaded and
// libical with it, as an export from the program does: the goal is 0.2 s a year.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace {

constexpr int DateCount = 100000;

void BM_DatesFromStandardInput(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dates.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("the dates could not be written");
        return;
    }
    // Every day from 1 January 1800 on: Gregorian dates, all within the tool's years.
    const QDate first(1800, 1, 1);
    for (int day = 0; day < DateCount; ++day)
        file.write(first.addDays(day).toString(Qt::ISODate).toLatin1() + '\n');
    file.close();
    const std::string command =
        std::string("'" READING_TOOL "' --dates - < '") + path.toStdString() + "' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("tonalmatic-reading failed");
            return;
        }
    }
    state.counters["readings/s"] =
        benchmark::Counter(DateCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DatesFromStandardInput)->Unit(benchmark::kMillisecond)->UseRealTime();

// A year of the Gregorian calendar and a year written in the Julian one, in both languages.
void BM_YearCalendarFile(benchmark::State &state) {
    const std::string year = std::to_string(state.range(0));
    const char *language = state.range(1) ? "es" : "en";
    const std::string command =
        std::string("'" READING_TOOL "' --ics ") + year + " --lang " + language + " > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("tonalmatic-reading --ics failed");
            return;
        }
    }
}
BENCHMARK(BM_YearCalendarFile)
    ->ArgsProduct({{2026, 1521}, {0, 1}})
    ->ArgNames({"year", "es"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
