#include "shell/onlycopylock.h"

#include <chrono>

namespace tonalmatic {

namespace {

// A lock file this old that cannot be made anew is looked at closely: Qt removes it only when it
// can take the file's flock, and a running copy holds that for the whole run. So a lock left
// empty or garbled by a crash, or naming a live process that is not a copy of this program, gives
// way, and a running copy's never does. A younger lock is left alone: a copy starting this very
// moment has made its file but not yet locked it.
constexpr std::chrono::milliseconds LookCloselyAfter{1000};

} // namespace

OnlyCopyLock::OnlyCopyLock(const QString &path) : m_file(path) {
    m_file.setStaleLockTime(LookCloselyAfter);
}

bool OnlyCopyLock::claim() {
    if (m_file.isLocked() || m_file.tryLock(0))
        return true;
    // A lock that cannot be made at all (no folder, no rights) must not keep the program from
    // starting; only another copy holding it does.
    return m_file.error() != QLockFile::LockFailedError;
}

} // namespace tonalmatic
