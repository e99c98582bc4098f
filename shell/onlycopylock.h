#pragma once

#include <QLockFile>
#include <QString>

namespace tonalmatic {

// The claim of being the one running copy, kept in the lock file at `path` for as long as this
// object lives, and let go by the system however the process ends.
class OnlyCopyLock {
  public:
    explicit OnlyCopyLock(const QString &path);

    // True once this process holds the claim, taking it now if it is free; false only while
    // another running process holds it.
    bool claim();

  private:
    QLockFile m_file;
};

} // namespace tonalmatic
