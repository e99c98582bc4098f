#pragma once

#include "tests/support/files.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>

#include <vector>

namespace tonalmatic {

// A one-copy lock file as a person's machine may be left with it, held by no running process.
struct LeftLock {
    const char *what;
    QByteArray contents;
};

// The lines Qt writes in a lock file: process id, program name, host name.
inline QByteArray lockNaming(qint64 pid, const QByteArray &program) {
    return QByteArray::number(pid) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8() +
           '\n';
}

// `livePid`: a running process that is no copy of this program, running `liveProgram`.
inline std::vector<LeftLock> leftLocks(qint64 livePid, const QByteArray &liveProgram) {
    return {
        // The run ended between making the file and writing its process id.
        {"empty", QByteArray()},
        {"garbled", QByteArray("\x89PNG\r\n\x1a\n\0\xff garbage", 17)},
        {"naming another live process", lockNaming(livePid, liveProgram)},
        {"naming a process that has ended", lockNaming(0x3fffffff, "tonalmatic")},
    };
}

// Makes the file at `path` look an hour old.
inline void makeOld(const QString &path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
}

// The lock file at `path` as a run that ended an hour ago left it.
inline void leaveLock(const QString &path, const QByteArray &contents) {
    put(path, contents);
    makeOld(path);
}

} // namespace tonalmatic
