// The one-copy lock as a person's machine leaves it: a lock no running process holds, whatever it
// holds and whoever it names, gives way; a lock a running copy holds never does, however old.
#include "shell/onlycopylock.h"
#include "tests/support/left_locks.h"
#include "tests/support/process_group.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tonalmatic;

namespace {

class OnlyCopyLockTest : public testing::Test {
  protected:
    void TearDown() override { endGroup(sleeper); }

    QString lockPath() const { return folder.filePath(QStringLiteral("tonalmatic.lock")); }

    // A process that lives on and is no copy of this program.
    qint64 anotherLiveProcess() {
        startInOwnGroup(sleeper, QStringLiteral("sleep"), {QStringLiteral("600")});
        EXPECT_TRUE(sleeper.waitForStarted());
        return sleeper.processId();
    }

    QTemporaryDir folder;
    QProcess sleeper;
};

TEST_F(OnlyCopyLockTest, ALockNoRunningProcessHoldsGivesWay) {
    for (const LeftLock &left : leftLocks(anotherLiveProcess(), "sleep")) {
        leaveLock(lockPath(), left.contents);
        OnlyCopyLock lock(lockPath());
        EXPECT_TRUE(lock.claim()) << left.what;
        EXPECT_TRUE(contents(lockPath())
                        .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'))
            << left.what << ": the lock names this process now";
    }
}

TEST_F(OnlyCopyLockTest, ALockARunningCopyHoldsIsRefusedHoweverOld) {
    OnlyCopyLock running(lockPath());
    ASSERT_TRUE(running.claim());
    makeOld(lockPath());

    OnlyCopyLock second(lockPath());
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(running.claim()); // still its own
}

TEST_F(OnlyCopyLockTest, TheClaimIsFreeAgainOnceTheRunningCopyEnds) {
    auto running = std::make_unique<OnlyCopyLock>(lockPath());
    ASSERT_TRUE(running->claim());
    running.reset();
    EXPECT_TRUE(OnlyCopyLock(lockPath()).claim());
}

TEST_F(OnlyCopyLockTest, AFolderThatCannotHoldTheLockDoesNotKeepTheProgramFromStarting) {
    EXPECT_TRUE(OnlyCopyLock(folder.filePath(QStringLiteral("no such folder/x.lock"))).claim());
}

} // namespace
