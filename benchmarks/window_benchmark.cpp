// How quickly Tonalmatic comes up and answers, as a person sees it, measured from outside on a
// private X server (Xvfb):
//   (a) from the fork of the process to the server's MapNotify of its main window, on a
//       person's first start (a new home: no settings, no caches) and on every start after it
//       (one home kept across runs, its settings written and its caches filled by the first),
//   (a') from the fork to the main window's first pixels, which is what a person waits for: the
//       map comes before the window is drawn, and a window of eighty controls takes longer to
//       draw than one label,
//   (b) its peak memory (VmHWM) half a second after that,
// each against a bare Qt window that shows one text label, and against the main window's own
// form built by plain Qt (what the window costs before any code of ours), started the same way,
// alternating the programs run by run; then, in each Tonalmatic run,
//   (c) from the click on "Get My Aztec Astrology Sign" to the result window's first pixels,
//   (d) from the click on "Save" in the result window to the report window's first pixels.
// and, in runs of their own on a screen that scales by 1 and on one that scales by 2,
//   (e) from the key that chooses "The Day in Its Count…" in the result window's Calendar menu to
//       the calendar window's first pixels,
//   (f) from a key that moves the calendar by one day to the window's next drawing (scale 2).
// "First pixels" is the server's first DAMAGE report for the new window; "next drawing" the
// first after the key.
//
//   window_benchmark [--runs N] [--program PATH] [--bare PATH] [--form PATH]

#include "tests/support/xsession.h"

#include <QRect>

#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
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
constexpr double DayCountTargetMs = 30;
constexpr double DayMoveTargetMs = 16; // one frame
constexpr int DayMovesPerRun = 5;

// Where a person clicks: the button's centre, in the window's client area (below the menu bar),
// and how wide the window it opens is (0: any), so that a message box is not taken for it.
// In pixels at scale 1, as the windows' forms place them.
struct Target {
    int clientHeight;
    QRect button;
    int openedWidth;
};
constexpr int ResultWindowWidth = 653;
constexpr Target CalculateButton{290, {223, 200, 329, 25}, ResultWindowWidth}; // cmdCalculate
constexpr Target SaveButton{402, {480, 368, 80, 24}, 0};                       // cmdSave

struct Options {
    int runs = 21;
    std::string program = TONALMATIC_PROGRAM;
    std::string bare = BARE_WINDOW_PROGRAM;
    std::string form = PLAIN_FORM_PROGRAM;
};

struct Run {
    double startMs = 0;
    double drawnMs = 0;
    long peakKb = 0;
    std::optional<double> calculateMs;
    std::optional<double> reportMs;
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The value a `fraction` of the way through the sorted values, between neighbours where it falls
// between them.
double quantile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const double place = fraction * double(values.size() - 1);
    const auto below = static_cast<size_t>(place);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (place - double(below));
}

double median(std::vector<double> values) {
    return quantile(std::move(values), 0.5);
}

void end(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::optional<Clock::time_point> clickButton(XSession &x, XWindow window, const Target &target) {
    const std::optional<WindowBox> box = x.geometry(window);
    if (!box)
        return std::nullopt;
    const int menuBarHeight = box->height - target.clientHeight;
    const QRect &button = target.button;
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
    if (target.openedWidth && (!box || box->width != target.openedWidth))
        return std::nullopt;
    if (opened)
        *opened = drawn->window;
    return millisecondsBetween(*clickedAt, drawn->at);
}

// Where a program starts: a new home each time, as on a person's first start, or one home kept
// from run to run, as on every start after it.
enum class Start { First, Second };

// A person's home: a scratch home, with the runtime folder in memory where the machine has a
// memory file system, as a desktop session's (/run/user/<id>) is. The program makes its lock file
// there at every start and Qt writes it through to the disk; on the disk under /tmp that took
// milliseconds on a busy machine, which a person's start does not spend.
class PersonHome {
  public:
    PersonHome() {
        char pattern[] = "/dev/shm/tonalmatic-runtime-XXXXXX";
        if (mkdtemp(pattern)) // made for the owner alone, as a runtime folder must be
            m_runtime = pattern;
        else
            m_runtime = m_home.root() / "runtime";
    }
    ~PersonHome() {
        std::error_code ignored;
        if (inMemory())
            std::filesystem::remove_all(m_runtime, ignored);
    }
    PersonHome(const PersonHome &) = delete;
    PersonHome &operator=(const PersonHome &) = delete;

    bool inMemory() const { return m_runtime.parent_path() != m_home.root(); }

    std::vector<std::string> environment() const {
        const std::string name = "XDG_RUNTIME_DIR=";
        std::vector<std::string> environment = m_home.environment();
        std::erase_if(environment,
                      [&](const std::string &variable) { return variable.rfind(name, 0) == 0; });
        environment.push_back(name + m_runtime.string());
        return environment;
    }

    // Font caches of the home's own, which fontconfig writes where the system's cache does not
    // cover the fonts installed: a first start then pays for reading every font.
    bool holdsFontCaches() const {
        std::error_code ignored;
        return !std::filesystem::is_empty(m_home.root() / "cache" / "fontconfig", ignored) &&
               !ignored;
    }

    // A program a person closes takes its lock file with it; one ended here by a signal leaves
    // it behind, and the next start would first have to find it stale and clear it away, which
    // a person's next start need not. The runtime folder holds nothing else of the program's.
    void forgetEndedProgram() const {
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(m_runtime, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

  private:
    ScratchHome m_home;
    std::filesystem::path m_runtime;
};

std::optional<Run> runOnce(XSession &x, const std::string &program, const PersonHome &home,
                           bool withActions) {
    const XSession::Launched launched = x.launch({program}, home.environment());
    const std::optional<XSession::Mapped> mapped = x.waitForMap(launched.pid, MapTimeout);
    if (!mapped) {
        end(launched.pid);
        return std::nullopt;
    }
    Run run;
    run.startMs = millisecondsBetween(launched.forkedAt, mapped->at);
    const std::optional<XSession::Mapped> drawn =
        x.firstDrawingOfNewWindow(launched.forkedAt, MapTimeout, 0ms);
    if (!drawn) {
        end(launched.pid);
        return std::nullopt;
    }
    run.drawnMs = millisecondsBetween(launched.forkedAt, drawn->at);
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
        else if (flag == "--form")
            options.form = value;
        else
            return std::nullopt;
    }
    return options;
}

const char *verdict(bool met) {
    return met ? "met" : "NOT MET";
}

// One program measured: the home it keeps and the runs of each kind of start.
struct Contender {
    std::string path;
    bool isTonalmatic = false;
    PersonHome keptHome{};
    std::vector<Run> firstStarts{};
    std::vector<Run> secondStarts{};
    bool firstStartsMadeFontCaches = false;

    std::vector<Run> &runs(Start start) {
        return start == Start::First ? firstStarts : secondStarts;
    }
};

bool measure(XSession &x, Contender &contender, Start start) {
    std::optional<Run> run;
    if (start == Start::First) {
        const PersonHome newHome;
        run = runOnce(x, contender.path, newHome, contender.isTonalmatic);
        contender.firstStartsMadeFontCaches |= newHome.holdsFontCaches();
    } else {
        run = runOnce(x, contender.path, contender.keptHome, contender.isTonalmatic);
        contender.keptHome.forgetEndedProgram();
    }
    if (!run) {
        std::fprintf(stderr, "window_benchmark: %s showed no window\n", contender.path.c_str());
        return false;
    }
    contender.runs(start).push_back(*run);
    return true;
}

// Each round starts every program both ways. The order turns from round to round, forwards for
// as many rounds as there are programs and then backwards, so that over whole cycles each program
// comes straight after each other, and each kind of start after the other, as often as not:
// whatever one run leaves behind on the server or the machine falls on all.
struct Turn {
    size_t contender;
    Start start;
};
std::vector<Turn> roundOrder(int round, size_t contenders) {
    const auto turning = static_cast<size_t>(round);
    const size_t first = turning % contenders;
    const bool backwards = (turning / contenders) % 2 == 1;
    const Start firstKind = (turning / (2 * contenders)) % 2 == 0 ? Start::First : Start::Second;
    const Start secondKind = firstKind == Start::First ? Start::Second : Start::First;
    std::vector<Turn> order;
    for (const Start kind : {firstKind, secondKind})
        for (size_t place = 0; place < contenders; ++place)
            order.push_back({backwards ? (first + contenders - place) % contenders
                                       : (first + place) % contenders,
                             kind});
    return order;
}

std::vector<double> collect(const std::vector<Run> &runs, double (*figure)(const Run &)) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const Run &run : runs)
        values.push_back(figure(run));
    return values;
}

double startMs(const Run &run) {
    return run.startMs;
}

double drawnMs(const Run &run) {
    return run.drawnMs;
}

double peakMb(const Run &run) {
    return static_cast<double>(run.peakKb) / 1024.0;
}

// The ratio of each round's two runs, Tonalmatic's and the bare window's say, started one after
// the other: a slow spell of the machine then weighs on both sides of a ratio, where a ratio of the
// two medians took it on one side only, and moved by up to a fifth from one whole run to the next.
std::vector<double> pairedRatios(const std::vector<Run> &program, const std::vector<Run> &bare,
                                 double (*figure)(const Run &)) {
    std::vector<double> ratios;
    for (size_t round = 0; round < std::min(program.size(), bare.size()); ++round)
        ratios.push_back(figure(program[round]) / figure(bare[round]));
    return ratios;
}

// A ratio with no target is shown for what it explains.
void printRatio(const char *label, const std::vector<Run> &program, const std::vector<Run> &bare,
                double (*figure)(const Run &), const char *unit,
                std::optional<double> target = std::nullopt) {
    const double ofProgram = median(collect(program, figure));
    const double ofBare = median(collect(bare, figure));
    const std::vector<double> ratios = pairedRatios(program, bare, figure);
    const double ratio = median(ratios);
    std::printf("%-44s %8.1f %s %9.1f %s %6.2fx (%.2f-%.2f)", label, ofProgram, unit, ofBare, unit,
                ratio, quantile(ratios, 0.25), quantile(ratios, 0.75));
    if (target)
        std::printf("  target <= %.2fx %s", *target, verdict(ratio <= *target));
    std::printf("\n");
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

// The calendar window on a screen that scales by 2: opened from a reading by keyboard, then
// moved by a day at a time from its grid, which has the keyboard when it opens.
struct DayCountRun {
    std::optional<double> openMs;
    std::vector<double> moveMs;
    std::optional<WindowBox> window;
};

std::optional<XWindow> awaitNewWindow(XSession &x, Clock::time_point since) {
    const auto drawn = x.firstDrawingOfNewWindow(since, WindowTimeout, Settle);
    return drawn ? std::optional<XWindow>(drawn->window) : std::nullopt;
}

DayCountRun runDayCountOnce(XSession &x, const std::string &program, const PersonHome &home,
                            int scale) {
    std::vector<std::string> environment = home.environment();
    environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
    const XSession::Launched launched = x.launch({program}, environment);
    DayCountRun run;
    const std::optional<XSession::Mapped> mapped = x.waitForMap(launched.pid, MapTimeout);
    if (!mapped) {
        end(launched.pid);
        return run;
    }
    x.focus(mapped->window);
    x.pumpFor(50ms);
    x.typeText("ada");
    const std::optional<XWindow> result = awaitNewWindow(x, x.pressKey("a", true));
    if (result) {
        x.focus(*result);
        x.pumpFor(100ms);
        x.pressKey("c", true); // the Calendar menu
        x.pumpFor(200ms);
        const Clock::time_point chosenAt = x.pressKey("c");
        if (const auto drawn = x.firstDrawingOfNewWindow(chosenAt, WindowTimeout, Settle)) {
            run.openMs = millisecondsBetween(chosenAt, drawn->at);
            run.window = x.geometry(drawn->window);
            x.focus(drawn->window);
            x.pumpFor(Settle);
            for (int move = 0; move < DayMovesPerRun; ++move) {
                x.forgetDrawing(drawn->window);
                const Clock::time_point pressedAt = x.pressKey("Right");
                if (const auto redrawn = x.nextDrawing(drawn->window, WindowTimeout))
                    run.moveMs.push_back(millisecondsBetween(pressedAt, *redrawn));
                x.pumpFor(50ms);
            }
        }
    }
    end(launched.pid);
    x.pumpFor(50ms);
    return run;
}

// How long this machine takes to hand a program `bytes` of new memory and have each page written
// once, as a new window's first drawing writes its backing store. On a virtual machine whose
// every first touch of a page goes through the host, this alone can exceed a frame.
double freshMemoryMs(size_t bytes) {
    const long pageSize = sysconf(_SC_PAGESIZE);
    std::vector<double> times;
    for (int trial = 0; trial < 5; ++trial) {
        const Clock::time_point before = Clock::now();
        void *memory =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return 0;
        auto *bytesOf = static_cast<volatile unsigned char *>(memory);
        for (size_t at = 0; at < bytes; at += static_cast<size_t>(pageSize))
            bytesOf[at] = 1;
        times.push_back(millisecondsBetween(before, Clock::now()));
        munmap(memory, bytes);
    }
    return median(times);
}

void printFreshMemoryCost(const std::vector<DayCountRun> &atTwo) {
    const auto sized = std::find_if(atTwo.begin(), atTwo.end(),
                                    [](const DayCountRun &run) { return run.window.has_value(); });
    if (sized == atTwo.end())
        return;
    const WindowBox &box = *sized->window;
    const size_t bytes = size_t(box.width) * size_t(box.height) * 4;
    std::printf("    (this machine writes the %.1f MB of new memory that the calendar window's\n"
                "    %d x %d pixels need in %.1f ms, before any drawing: part of the scale 2 "
                "figure)\n",
                double(bytes) / 1e6, box.width, box.height, freshMemoryMs(bytes));
}

void printDayCountFigures(const std::vector<DayCountRun> &atOne,
                          const std::vector<DayCountRun> &atTwo) {
    const auto opens = [](const std::vector<DayCountRun> &runs) {
        std::vector<double> values;
        for (const DayCountRun &run : runs)
            if (run.openMs)
                values.push_back(*run.openMs);
        return values;
    };
    std::vector<double> moves;
    for (const DayCountRun &run : atTwo)
        moves.insert(moves.end(), run.moveMs.begin(), run.moveMs.end());
    const auto print = [](const char *label, const std::vector<double> &values, size_t of,
                          double targetMs) {
        if (values.empty()) {
            std::printf("%-44s not measurable: no calendar window appeared\n", label);
            return;
        }
        const double m = median(values);
        std::printf("%-44s %8.1f ms  (%zu of %zu)          target < %.0f ms   %s\n", label, m,
                    values.size(), of, targetMs, verdict(m < targetMs));
    };
    print("(e) calendar: key to window drawn, scale 1", opens(atOne), atOne.size(),
          DayCountTargetMs);
    print("    the same at scale 2", opens(atTwo), atTwo.size(), DayCountTargetMs);
    printFreshMemoryCost(atTwo);
    print("(f) a day's move: key to repaint, scale 2", moves, atTwo.size() * DayMovesPerRun,
          DayMoveTargetMs);
}

// Where the distance to the bare window lies: in the main window's form itself, whoever builds
// it, or in what our code adds to it.
void printFormFigures(const Contender &tonalmatic, const Contender &bare, const Contender &form) {
    std::printf("\n%-44s %11s %12s %7s\n", "the window's own cost, no target:", "plain form",
                "bare window", "ratio");
    printRatio("    second start: fork to first pixels", form.secondStarts, bare.secondStarts,
               drawnMs, "ms");
    printRatio("    peak memory (VmHWM) 0.5 s after", form.firstStarts, bare.firstStarts, peakMb,
               "MB");
    std::printf("%-44s %11s %12s %7s\n", "what our code adds, no target:", "tonalmatic",
                "plain form", "ratio");
    printRatio("    second start: fork to first pixels", tonalmatic.secondStarts, form.secondStarts,
               drawnMs, "ms");
    printRatio("    peak memory (VmHWM) 0.5 s after", tonalmatic.firstStarts, form.firstStarts,
               peakMb, "MB");
}

void printFigures(const Contender &tonalmatic, const Contender &bare, int runs,
                  const std::string &display) {
    std::printf("Medians of %d alternating runs each on Xvfb %s; runtime folder %s\n", runs,
                display.c_str(),
                tonalmatic.keptHome.inMemory() ? "in memory, as a desktop session's"
                                               : "on disk (no /dev/shm here)");
    std::printf("The ratio is the median of each round's own ratio, with the middle half of them "
                "in brackets.\n");
    std::printf("%-44s %11s %12s %7s\n", "", "tonalmatic", "bare window", "ratio");
    printRatio("(a) first start: fork to main window mapped", tonalmatic.firstStarts,
               bare.firstStarts, startMs, "ms", StartTarget);
    printRatio("    second start: settings kept, caches warm", tonalmatic.secondStarts,
               bare.secondStarts, startMs, "ms", StartTarget);
    printRatio("(a') first start: fork to first pixels", tonalmatic.firstStarts, bare.firstStarts,
               drawnMs, "ms", StartTarget);
    printRatio("    second start: fork to first pixels", tonalmatic.secondStarts, bare.secondStarts,
               drawnMs, "ms", StartTarget);
    printRatio("(b) peak memory (VmHWM) 0.5 s after", tonalmatic.firstStarts, bare.firstStarts,
               peakMb, "MB", MemoryTarget);

    std::vector<Run> every = tonalmatic.firstStarts;
    every.insert(every.end(), tonalmatic.secondStarts.begin(), tonalmatic.secondStarts.end());
    printActionFigure("(c) calculate: click to result window drawn", every, &Run::calculateMs,
                      CalculateTargetMs, "no result window appeared");
    printActionFigure("(d) Save: click to report window drawn", every, &Run::reportMs,
                      ReportTargetMs, "the Save button opens no window yet");

    if (tonalmatic.firstStartsMadeFontCaches || bare.firstStartsMadeFontCaches)
        std::printf("Note: the system's font cache does not cover the fonts installed, so each "
                    "first start also read\nevery font and cached it in its new home, the same "
                    "cost for both programs, which pulls the\nfirst-start ratio towards 1 "
                    "(\"fc-cache -s\" as root mends the system's cache).\n");
}

} // namespace

int main(int argc, char **argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: window_benchmark [--runs N] [--program PATH] [--bare PATH] "
                             "[--form PATH]\n");
        return 2;
    }
    XSession x;
    if (!x.ok()) {
        std::fprintf(stderr, "window_benchmark: %s\n", x.error().c_str());
        return 1;
    }

    Contender tonalmatic{.path = options->program, .isTonalmatic = true};
    Contender bare{.path = options->bare};
    Contender form{.path = options->form};
    const std::vector<Contender *> contenders{&tonalmatic, &bare, &form};
    // One unmeasured start of each first, so that all find warm file caches, and so that each
    // kept home has had the first start that writes its settings and fills its caches.
    for (Contender *contender : contenders) {
        if (!runOnce(x, contender->path, contender->keptHome, false)) {
            std::fprintf(stderr, "window_benchmark: %s showed no window\n",
                         contender->path.c_str());
            return 1;
        }
        contender->keptHome.forgetEndedProgram();
    }

    for (int round = 0; round < options->runs; ++round)
        for (const Turn &turn : roundOrder(round, contenders.size()))
            if (!measure(x, *contenders[turn.contender], turn.start))
                return 1;

    printFigures(tonalmatic, bare, options->runs, x.displayName());
    printFormFigures(tonalmatic, bare, form);

    // A screen large enough for the windows drawn at twice the size.
    XSession doubled("2560x1600x24");
    if (!doubled.ok()) {
        std::fprintf(stderr, "window_benchmark: %s\n", doubled.error().c_str());
        return 1;
    }
    std::vector<DayCountRun> atOne;
    std::vector<DayCountRun> atTwo;
    for (int run = 0; run < options->runs; ++run) {
        for (const int scale : {1, 2}) {
            (scale == 1 ? atOne : atTwo)
                .push_back(runDayCountOnce(doubled, options->program, tonalmatic.keptHome, scale));
            tonalmatic.keptHome.forgetEndedProgram();
        }
    }
    printDayCountFigures(atOne, atTwo);
    return 0;
}
