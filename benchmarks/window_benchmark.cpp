// How quickly Tonalmatic comes up and answers, as a person sees it, measured from outside on a
// private X server (Xvfb):
//   (a) from the fork of the process to the server's MapNotify of its main window,
//   (b) its peak memory (VmHWM) half a second after that,
// both against a bare Qt window that shows one text label, alternating the two programs run by
// run; then, in each Tonalmatic run,
//   (c) from the click on "Get My Aztec Astrology Sign" to the result window's first pixels,
//   (d) from the click on "Save" in the result window to the report window's first pixels.
// "First pixels" is the server's first DAMAGE report for the new window.
//
//   window_benchmark [--runs N] [--program PATH] [--bare PATH]

#include "twips.h"
#include "xsession.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace tonalmatic;
using namespace std::chrono_literals;

namespace {

constexpr auto MapTimeout = 20s;
constexpr auto PeakMemoryDelay = 500ms;
constexpr auto WindowTimeout = 2s;
constexpr auto Settle = 300ms;

constexpr double StartTarget = 1.15;
constexpr double MemoryTarget = 1.10;
constexpr double CalculateTargetMs = 30;
constexpr double ReportTargetMs = 30;

// Where a person clicks: the button's centre, in the window's client area (below the menu bar),
// and how wide the window it opens is (0: any), so that a message box is not taken for it.
struct Target {
    int clientHeightTwips;
    TwipRect button;
    int openedWidthTwips;
};
constexpr int ResultWindowWidth = 9795;
constexpr Target CalculateButton{4350, {3345, 3000, 4935, 375}, ResultWindowWidth}; // cmdCalculate
constexpr Target SaveButton{6030, {7200, 5520, 1200, 360}, 0};                      // cmdSave

struct Options {
    int runs = 21;
    std::string program = TONALMATIC_PROGRAM;
    std::string bare = BARE_WINDOW_PROGRAM;
};

struct Run {
    double startMs = 0;
    long peakKb = 0;
    std::optional<double> calculateMs;
    std::optional<double> reportMs;
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void end(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::optional<Clock::time_point> clickButton(XSession &x, XWindow window, const Target &target) {
    const std::optional<WindowBox> box = x.geometry(window);
    if (!box)
        return std::nullopt;
    const int menuBarHeight = box->height - pixels(target.clientHeightTwips);
    const QRect button = target.button.toPixels();
    return x.click(box->x + button.center().x(), box->y + menuBarHeight + button.center().y());
}

std::optional<double> timeNewWindow(XSession &x, XWindow window, const Target &target,
                                    XWindow *opened) {
    const Clock::time_point before = Clock::now();
    const std::optional<Clock::time_point> clickedAt = clickButton(x, window, target);
    if (!clickedAt)
        return std::nullopt;
    const auto drawn = x.firstDrawingOfNewWindow(before, WindowTimeout, Settle);
    if (!drawn)
        return std::nullopt;
    const std::optional<WindowBox> box = x.geometry(drawn->window);
    if (target.openedWidthTwips && (!box || box->width != pixels(target.openedWidthTwips)))
        return std::nullopt;
    if (opened)
        *opened = drawn->window;
    return millisecondsBetween(*clickedAt, drawn->at);
}

std::optional<Run> runOnce(XSession &x, const std::string &program, bool withActions) {
    const ScratchHome home;
    const XSession::Launched launched = x.launch({program}, home.environment());
    const std::optional<XSession::Mapped> mapped = x.waitForMap(launched.pid, MapTimeout);
    if (!mapped) {
        end(launched.pid);
        return std::nullopt;
    }
    Run run;
    run.startMs = millisecondsBetween(launched.forkedAt, mapped->at);
    x.pumpFor(mapped->at + PeakMemoryDelay - Clock::now());
    run.peakKb = procStatusKilobytes(launched.pid, "VmHWM").value_or(0);

    if (withActions) {
        // The name box has the focus when the window is active; a window manager would
        // activate the new window, there is none here.
        x.focus(mapped->window);
        x.pumpFor(50ms);
        x.typeText("ada");
        x.pumpFor(100ms);
        XWindow result = 0;
        run.calculateMs = timeNewWindow(x, mapped->window, CalculateButton, &result);
        if (run.calculateMs)
            run.reportMs = timeNewWindow(x, result, SaveButton, nullptr);
    }
    end(launched.pid);
    x.pumpFor(50ms);
    return run;
}

std::optional<Options> parse(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string value = argv[++i];
        if (flag == "--runs")
            options.runs = std::max(1, std::atoi(value.c_str()));
        else if (flag == "--program")
            options.program = value;
        else if (flag == "--bare")
            options.bare = value;
        else
            return std::nullopt;
    }
    return options;
}

const char *verdict(bool met) {
    return met ? "met" : "NOT MET";
}

void printActionFigure(const char *label, const std::vector<Run> &runs,
                       std::optional<double> Run::*figure, double targetMs, const char *missing) {
    std::vector<double> values;
    for (const Run &run : runs)
        if (run.*figure)
            values.push_back(*(run.*figure));
    if (values.empty()) {
        std::printf("%-44s not yet measurable: %s\n", label, missing);
        return;
    }
    const double m = median(values);
    std::printf("%-44s %8.1f ms  (%zu of %zu runs)      target < %.0f ms   %s\n", label, m,
                values.size(), runs.size(), targetMs, verdict(m < targetMs));
}

} // namespace

int main(int argc, char **argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: window_benchmark [--runs N] [--program PATH] [--bare PATH]\n");
        return 2;
    }
    XSession x;
    if (!x.ok()) {
        std::fprintf(stderr, "window_benchmark: %s\n", x.error().c_str());
        return 1;
    }

    // One unmeasured run of each first, so both start with warm file caches.
    runOnce(x, options->bare, false);
    runOnce(x, options->program, false);

    std::vector<Run> program, bare;
    for (int i = 0; i < options->runs; ++i) {
        for (bool isProgram : {i % 2 == 0, i % 2 != 0}) {
            const std::optional<Run> run =
                runOnce(x, isProgram ? options->program : options->bare, isProgram);
            if (!run) {
                std::fprintf(stderr, "window_benchmark: %s showed no window\n",
                             (isProgram ? options->program : options->bare).c_str());
                return 1;
            }
            (isProgram ? program : bare).push_back(*run);
        }
    }

    std::vector<double> startProgram, startBare, peakProgram, peakBare;
    for (const Run &run : program) {
        startProgram.push_back(run.startMs);
        peakProgram.push_back(static_cast<double>(run.peakKb) / 1024.0);
    }
    for (const Run &run : bare) {
        startBare.push_back(run.startMs);
        peakBare.push_back(static_cast<double>(run.peakKb) / 1024.0);
    }
    const double startRatio = median(startProgram) / median(startBare);
    const double peakRatio = median(peakProgram) / median(peakBare);

    std::printf("Medians of %d alternating runs each on Xvfb %s\n", options->runs,
                x.displayName().c_str());
    std::printf("%-44s %11s %12s %7s\n", "", "tonalmatic", "bare window", "ratio");
    std::printf("%-44s %8.1f ms %9.1f ms %6.2fx  target <= %.2fx %s\n",
                "(a) start: fork to main window mapped", median(startProgram), median(startBare),
                startRatio, StartTarget, verdict(startRatio <= StartTarget));
    std::printf("%-44s %8.1f MB %9.1f MB %6.2fx  target <= %.2fx %s\n",
                "(b) peak memory (VmHWM) 0.5 s after", median(peakProgram), median(peakBare),
                peakRatio, MemoryTarget, verdict(peakRatio <= MemoryTarget));
    printActionFigure("(c) calculate: click to result window drawn", program, &Run::calculateMs,
                      CalculateTargetMs, "no result window appeared");
    printActionFigure("(d) Save: click to report window drawn", program, &Run::reportMs,
                      ReportTargetMs, "the Save button opens no window yet");
    return 0;
}
