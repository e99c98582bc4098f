#include "tests/support/xsession.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace tonalmatic {

namespace {

// Windows vanish while we look at them (a program closes one, or ends); that is no fault here.
int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}

std::vector<char *> pointersTo(std::vector<std::string> &strings) {
    std::vector<char *> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// `command` as the child will find it: through the PATH of its own environment, not ours.
std::string resolve(const std::string &command, const std::vector<std::string> &environment) {
    if (command.find('/') != std::string::npos)
        return command;
    for (const std::string &variable : environment) {
        if (variable.rfind("PATH=", 0) != 0)
            continue;
        std::istringstream folders(variable.substr(5));
        std::string folder;
        while (std::getline(folders, folder, ':')) {
            std::string candidate = folder;
            candidate += '/';
            candidate += command;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return command;
}

bool processEnded(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace

XSession::XSession(const std::string &screen) : m_server(screen) {
    if (!m_server.running()) {
        m_error = m_server.error();
        return;
    }
    m_displayName = m_server.displayName();
    m_display = XOpenDisplay(m_displayName.c_str());
    if (!m_display) {
        m_error = "cannot open display " + m_displayName;
        return;
    }
    fcntl(ConnectionNumber(m_display), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(ignoreXErrors);
    int damageErrorBase = 0;
    int xtestEvent = 0, xtestError = 0, xtestMajor = 0, xtestMinor = 0;
    if (!XDamageQueryExtension(m_display, &m_damageEventBase, &damageErrorBase) ||
        !XTestQueryExtension(m_display, &xtestEvent, &xtestError, &xtestMajor, &xtestMinor)) {
        m_error = "the X server lacks the DAMAGE or XTEST extension";
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

XSession::~XSession() {
    if (m_display)
        XCloseDisplay(m_display);
}

XSession::Launched XSession::launch(const std::vector<std::string> &command,
                                    const std::vector<std::string> &environment) {
    std::vector<std::string> args = command;
    std::vector<std::string> env = environment;
    if (!args.empty())
        args[0] = resolve(args[0], env);
    env.push_back("DISPLAY=" + m_displayName);
    std::vector<char *> argv = pointersTo(args);
    std::vector<char *> envp = pointersTo(env);
    XSync(m_display, False);
    Launched launched;
    launched.forkedAt = Clock::now();
    const pid_t parent = getpid();
    launched.pid = fork();
    if (launched.pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (launched.pid > 0)
        setpgid(launched.pid, launched.pid); // as the child does, so that the group exists at once
    return launched;
}

bool XSession::nextEvent(XEvent &event, Clock::time_point deadline) {
    while (!XPending(m_display)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::min<long long>(left.count(), 20)));
    }
    XNextEvent(m_display, &event);
    track(event);
    return true;
}

void XSession::track(const XEvent &event) {
    const Clock::time_point now = Clock::now();
    const Window root = DefaultRootWindow(m_display);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect) {
        // Watched from its creation, before it can draw, so its first drawing is not missed.
        TrackedWindow &tracked = m_windows[event.xcreatewindow.window];
        tracked.createdAt = now;
        tracked.damage =
            XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty);
        XFlush(m_display);
    } else if (event.type == m_damageEventBase + XDamageNotify) {
        const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
        const auto found = m_windows.find(damage.drawable);
        if (found != m_windows.end()) {
            if (!found->second.firstDrawn)
                found->second.firstDrawn = now;
            if (!found->second.drawnSinceForgotten)
                found->second.drawnSinceForgotten = now;
        }
    } else if (event.type == MapNotify && event.xmap.event == root &&
               !event.xmap.override_redirect) {
        m_maps.push_back({event.xmap.window, now});
    } else if (event.type == DestroyNotify) {
        m_windows.erase(event.xdestroywindow.window);
    }
}

pid_t XSession::ownerPid(Window window) {
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(m_display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

std::optional<XSession::Mapped> XSession::waitForMap(pid_t pid, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        for (auto it = m_maps.begin(); it != m_maps.end(); ++it) {
            if (ownerPid(it->window) != pid)
                continue;
            const Mapped mapped = *it;
            m_maps.erase(m_maps.begin(), it + 1);
            return mapped;
        }
        m_maps.clear();
        if (processEnded(pid))
            return std::nullopt;
        XEvent event;
        const Clock::time_point slice =
            std::min(deadline, Clock::now() + std::chrono::milliseconds(50));
        while (nextEvent(event, slice))
            if (event.type == MapNotify)
                break;
        if (Clock::now() >= deadline && m_maps.empty())
            return std::nullopt;
    }
}

void XSession::pumpFor(Clock::duration duration) {
    const Clock::time_point deadline = Clock::now() + duration;
    XEvent event;
    while (nextEvent(event, deadline)) {
    }
}

bool XSession::isViewable(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(m_display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

std::optional<XSession::Mapped> XSession::firstDrawingOfNewWindow(Clock::time_point since,
                                                                  Clock::duration timeout,
                                                                  Clock::duration settle) {
    const auto drawnSince = [&] {
        return std::any_of(m_windows.begin(), m_windows.end(), [&](const auto &entry) {
            return entry.second.createdAt >= since && entry.second.firstDrawn;
        });
    };
    const Clock::time_point deadline = Clock::now() + timeout;
    XEvent event;
    while (!drawnSince() && nextEvent(event, deadline)) {
    }
    if (!drawnSince())
        return std::nullopt;
    pumpFor(settle);
    std::optional<Mapped> earliest;
    for (const auto &[window, tracked] : m_windows)
        if (tracked.createdAt >= since && tracked.firstDrawn && isViewable(window))
            if (!earliest || *tracked.firstDrawn < earliest->at)
                earliest = Mapped{window, *tracked.firstDrawn};
    return earliest;
}

std::optional<WindowBox> XSession::geometry(Window window) {
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    if (!XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child))
        return std::nullopt;
    return WindowBox{x, y, static_cast<int>(width), static_cast<int>(height)};
}

std::string XSession::title(Window window) {
    const Atom name = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(m_display, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<const char *>(data), count);
    if (data)
        XFree(data);
    return title;
}

void XSession::focus(Window window) {
    XSetInputFocus(m_display, window, RevertToPointerRoot, CurrentTime);
    XFlush(m_display);
}

Clock::time_point XSession::click(int x, int y) {
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XFlush(m_display);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const Clock::time_point releasedAt = Clock::now();
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XFlush(m_display);
    return releasedAt;
}

void XSession::typeText(const std::string &asciiLetters) {
    for (char letter : asciiLetters) {
        const KeySym symbol = XStringToKeysym(std::string(1, letter).c_str());
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    }
    XFlush(m_display);
}

Clock::time_point XSession::pressKey(const std::string &keyName, bool withAlt) {
    const KeyCode alt = XKeysymToKeycode(m_display, XK_Alt_L);
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keyName.c_str()));
    if (withAlt)
        XTestFakeKeyEvent(m_display, alt, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XSync(m_display, False);
    const Clock::time_point releasedAt = Clock::now();
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (withAlt)
        XTestFakeKeyEvent(m_display, alt, False, CurrentTime);
    XFlush(m_display);
    return releasedAt;
}

void XSession::forgetDrawing(Window window) {
    pumpFor(std::chrono::milliseconds(0));
    const auto found = m_windows.find(window);
    if (found == m_windows.end())
        return;
    // With XDamageReportNonEmpty the server reports again only once the damage is emptied.
    XDamageSubtract(m_display, found->second.damage, None, None);
    XSync(m_display, False);
    pumpFor(std::chrono::milliseconds(0));
    found->second.drawnSinceForgotten.reset();
}

std::optional<Clock::time_point> XSession::nextDrawing(Window window, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const auto drawn = [&]() -> std::optional<Clock::time_point> {
        const auto found = m_windows.find(window);
        return found == m_windows.end() ? std::nullopt : found->second.drawnSinceForgotten;
    };
    XEvent event;
    while (!drawn() && nextEvent(event, deadline)) {
    }
    return drawn();
}

ScratchHome::ScratchHome() {
    char pattern[] = "/tmp/tonalmatic-home-XXXXXX";
    m_root = mkdtemp(pattern);
    for (const char *sub : {"config", "cache", "data", "state", "runtime", "tmp"})
        std::filesystem::create_directory(m_root / sub);
    chmod((m_root / "runtime").c_str(), 0700);
}

ScratchHome::~ScratchHome() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

std::vector<std::string> ScratchHome::environment(const std::vector<std::string> &extra) const {
    const std::string root = m_root.string();
    // Nothing of the person running the tests: not their home, their desktop's session bus (a
    // bus nobody listens on, so that none is started either) nor Qt's settings of the test run.
    std::vector<std::string> env = {"QT_QPA_PLATFORM=xcb",
                                    "LANG=C.UTF-8",
                                    "HOME=" + root,
                                    "XDG_CONFIG_HOME=" + root + "/config",
                                    "XDG_CACHE_HOME=" + root + "/cache",
                                    "XDG_DATA_HOME=" + root + "/data",
                                    "XDG_STATE_HOME=" + root + "/state",
                                    "XDG_RUNTIME_DIR=" + root + "/runtime",
                                    "TMPDIR=" + root + "/tmp",
                                    "DBUS_SESSION_BUS_ADDRESS=unix:path=" + root + "/no-bus"};
    // A sanitized build reports as the test run asks.
    for (const char *kept : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char *value = getenv(kept))
            env.push_back(std::string(kept) + "=" + value);
    for (const std::string &variable : extra) {
        const std::string name = variable.substr(0, variable.find('=') + 1);
        std::erase_if(env, [&](const std::string &e) { return e.rfind(name, 0) == 0; });
        env.push_back(variable);
    }
    return env;
}

void endProcessGroup(pid_t leader) {
    kill(-leader, SIGKILL);
    waitpid(leader, nullptr, 0);
}

std::optional<long> procStatusKilobytes(pid_t pid, const std::string &field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) != 0)
            continue;
        std::istringstream value(line.substr(field.size() + 1));
        long kilobytes = 0;
        if (value >> kilobytes)
            return kilobytes;
    }
    return std::nullopt;
}

} // namespace tonalmatic
