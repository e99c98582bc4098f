#pragma once

// A private X server (Xvfb) watched from outside, for measuring and driving programs as a person
// would meet them: when their windows appear on the server, when their pixels land there, and
// what clicks and keys they receive.

#include "tests/support/xvfb.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Xlib's own type names, declared here so that Xlib's macros stay out of every includer.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier)
union _XEvent;    // NOLINT(bugprone-reserved-identifier)

namespace tonalmatic {

using XWindow = unsigned long; // Xlib's Window, kept out of this header with Xlib's macros

using Clock = std::chrono::steady_clock;

struct WindowBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class XSession {
  public:
    // Starts Xvfb on a free display with one screen of the given geometry ("WxHxDepth").
    explicit XSession(const std::string &screen = "1280x1024x24");
    // Ends the display connection, then the server.
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // False when no X server could be started or reached; `error()` says why.
    bool ok() const { return m_display != nullptr; }
    const std::string &error() const { return m_error; }
    const std::string &displayName() const { return m_displayName; }

    // Starts `argv` on this display with `environment` ("NAME=value" entries) in place of the
    // parent's own, as the leader of a process group of its own that is killed with the caller;
    // returns the child's process id and the moment just before the fork.
    struct Launched {
        pid_t pid = -1;
        Clock::time_point forkedAt;
    };
    Launched launch(const std::vector<std::string> &command,
                    const std::vector<std::string> &environment);

    // The first top-level window of process `pid` that the server maps from now on, with the
    // moment its MapNotify arrived; nullopt after `timeout` or when the process ended.
    struct Mapped {
        XWindow window = 0;
        Clock::time_point at;
    };
    std::optional<Mapped> waitForMap(pid_t pid, Clock::duration timeout);

    // Pumps events for `duration`, keeping track of windows and their first drawing.
    void pumpFor(Clock::duration duration);
    // Pumps until some top-level window created after `since` has been drawn on, then for
    // `settle` more; returns, among such windows still mapped, the one drawn on first and when.
    std::optional<Mapped> firstDrawingOfNewWindow(Clock::time_point since, Clock::duration timeout,
                                                  Clock::duration settle);

    std::optional<WindowBox> geometry(XWindow window);
    std::string title(XWindow window);
    void focus(XWindow window);
    // Moves the pointer to the root position and presses and releases the first button;
    // returns the moment just before the release was sent.
    Clock::time_point click(int x, int y);
    void typeText(const std::string &asciiLetters);
    // Presses and releases the key of an X key name ("c", "Right"), Alt held down with it where
    // asked; returns the moment just before the release was sent.
    Clock::time_point pressKey(const std::string &keyName, bool withAlt = false);

    // Forgets what `window` has been drawn on so far, so that nextDrawing sees only what comes
    // after: call it before the action whose drawing is timed.
    void forgetDrawing(XWindow window);
    // Pumps until `window` is drawn on again after forgetDrawing; when, or nullopt after
    // `timeout`.
    std::optional<Clock::time_point> nextDrawing(XWindow window, Clock::duration timeout);

  private:
    struct TrackedWindow {
        Clock::time_point createdAt;
        std::optional<Clock::time_point> firstDrawn;
        std::optional<Clock::time_point> drawnSinceForgotten;
        unsigned long damage = 0;
    };

    bool nextEvent(_XEvent &event, Clock::time_point deadline);
    void track(const _XEvent &event);
    bool isViewable(XWindow window);
    pid_t ownerPid(XWindow window);

    Xvfb m_server;
    _XDisplay *m_display = nullptr;
    std::string m_displayName;
    std::string m_error;
    int m_damageEventBase = 0;
    std::map<XWindow, TrackedWindow> m_windows;
    std::vector<Mapped> m_maps; // top-level maps not yet claimed by waitForMap
};

// Kills everything in the process group that `leader` leads (as launch() starts programs), and
// waits for the leader.
void endProcessGroup(pid_t leader);

// A program run as a new user's first: its own home, settings, caches, runtime and temporary
// folders, removed again afterwards.
class ScratchHome {
  public:
    ScratchHome();
    ~ScratchHome();
    ScratchHome(const ScratchHome &) = delete;
    ScratchHome &operator=(const ScratchHome &) = delete;

    const std::filesystem::path &root() const { return m_root; }
    // An environment sealed from this process's: the folders above, no session bus, the X
    // platform plug-in, this process's PATH and sanitizer options, and `extra` ("NAME=value",
    // replacing a variable of the same name).
    std::vector<std::string> environment(const std::vector<std::string> &extra = {}) const;

  private:
    std::filesystem::path m_root;
};

// The value of a "Vm..." line of /proc/<pid>/status, in kilobytes; nullopt when unreadable.
std::optional<long> procStatusKilobytes(pid_t pid, const std::string &field);

} // namespace tonalmatic
