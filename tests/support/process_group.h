#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace tonalmatic {

// Starts `process` as the leader of a process group of its own, so that ending the group ends
// whatever it started in turn; the group's leader is killed too when this test process dies.
inline void startInOwnGroup(QProcess &process, const QString &program,
                            const QStringList &arguments = {}) {
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) // the test ended before the line above
            _exit(1);
    });
    process.start(program, arguments);
}

// Kills everything in the group that `process` leads, and waits for its leader.
inline void endGroup(QProcess &process) {
    if (process.state() == QProcess::NotRunning)
        return;
    kill(-static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished();
}

} // namespace tonalmatic
