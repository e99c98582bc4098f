// How long a year calendar takes to be written as a PDF: the goal is 2 s a year, from the
// command's start to its file, as `tonalmatic --year-calendar` runs it (the whole process), and
// the drawing alone, as the window's "Save as PDF…" and "Print…" do it.
#include "report/yearcalendar.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

using namespace tonalmatic;

namespace {

// A year of the Gregorian calendar, and the year of the reform.
void BM_YearCalendarCommand(benchmark::State &state) {
    QTemporaryDir dir;
    const std::string command =
        std::string("'" TONALMATIC_PROGRAM "' --year-calendar ") + std::to_string(state.range(0)) +
        " --pdf '" + dir.filePath(QStringLiteral("year.pdf")).toStdString() + "' 2> /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("tonalmatic --year-calendar failed");
            return;
        }
    }
}
BENCHMARK(BM_YearCalendarCommand)
    ->Arg(2012)
    ->Arg(1582)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_YearCalendarPdf(benchmark::State &state) {
    for (auto _ : state) {
        const YearCalendar calendar({int(state.range(0))});
        benchmark::DoNotOptimize(yearCalendarPdf(calendar));
    }
}
BENCHMARK(BM_YearCalendarPdf)->Arg(2012)->Arg(1582)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
