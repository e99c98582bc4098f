#pragma once

// A private X server for the tests that need a real display.

#include <sys/types.h>

#include <chrono>
#include <string>

namespace tonalmatic {

class Xvfb {
  public:
    // Long enough for a machine busy with other work, and for a sanitized build.
    static constexpr std::chrono::seconds DefaultPatience{60};

    // Starts Xvfb on a free display with one screen of the given geometry ("WxHxDepth") and waits
    // until it takes connections, for at most `patience`. The server leads a process group of its
    // own and ends with this object, or with the test process if that is killed.
    explicit Xvfb(const std::string &screen = "1280x1024x24",
                  std::chrono::milliseconds patience = DefaultPatience);
    ~Xvfb();
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;

    // Whether an Xvfb program is on the PATH at all: a test may skip only where it is not.
    static bool installed();

    bool running() const { return m_pid > 0; }
    // Why the server is not running; empty while it is.
    const std::string &error() const { return m_error; }
    // e.g. ":3"
    const std::string &displayName() const { return m_displayName; }

  private:
    void stop();

    pid_t m_pid = -1;
    std::string m_displayName;
    std::string m_error;
};

} // namespace tonalmatic
