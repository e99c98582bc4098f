#include "tests/support/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace tonalmatic {

namespace {

using Clock = std::chrono::steady_clock;

// Reads what the server writes to `fd` up to the first line end, until `deadline`.
std::string firstLine(int fd, Clock::time_point deadline, bool &timedOut) {
    std::string line;
    timedOut = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            return line;
        }
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            continue; // timed out or interrupted: the deadline decides
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            return line;
        line += c;
    }
}

} // namespace

bool Xvfb::installed() {
    const char *path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/Xvfb").c_str(), X_OK) == 0)
            return true;
    return false;
}

Xvfb::Xvfb(const std::string &screen, std::chrono::milliseconds patience) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        m_error = "pipe failed";
        return;
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    // Stays up between clients (-noreset): a test's programs come and go.
    std::vector<std::string> args = {"Xvfb",    "-displayfd", fd,     "-nolisten", "tcp",
                                     "-screen", "0",          screen, "-noreset"};
    std::vector<char *> argv;
    argv.reserve(args.size() + 1);
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        fcntl(pipeEnds[1], F_SETFD, 0); // the one descriptor the server inherits
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    if (m_pid > 0)
        setpgid(m_pid, m_pid); // as the child does, so that the group exists for stop() at once
    close(pipeEnds[1]);
    if (m_pid < 0) {
        close(pipeEnds[0]);
        m_error = "fork failed";
        return;
    }
    // Xvfb writes its display number once it takes connections.
    bool timedOut = false;
    const std::string number = firstLine(pipeEnds[0], Clock::now() + patience, timedOut);
    close(pipeEnds[0]);
    if (!number.empty() && !timedOut) {
        m_displayName = ":" + number;
        return;
    }
    m_error = timedOut ? "Xvfb did not take connections within " +
                             std::to_string(patience.count()) + " ms"
                       : "Xvfb ended before naming its display";
    stop();
}

Xvfb::~Xvfb() {
    stop();
}

void Xvfb::stop() {
    if (m_pid <= 0)
        return;
    // Asked first, so that it removes its socket and lock; made to, if it does not listen.
    kill(-m_pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (waitpid(m_pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            break;
        }
        usleep(10000);
    }
    kill(-m_pid, SIGKILL); // whatever it started in turn
    m_pid = -1;
}

} // namespace tonalmatic
