// The real program, twice, on a private X server: a second copy only says that one is running
// and ends with status 0; a lock no running copy holds (left by a killed copy, or left empty,
// garbled or naming another process) does not block the next start; and leaving through the
// refer-a-friend window ends the program with status 0. xdotool finds the windows and presses the
// keys; every copy gets a home, settings and lock folders of its own and no session bus, and runs
// in a process group of its own that the test ends.
#include "tests/support/left_locks.h"
#include "tests/support/process_group.h"
#include "tests/support/xsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

#include <cstdlib>
#include <memory>

using namespace tonalmatic;

namespace {

constexpr int WaitMs = 20000;
const QString MainCaption = QStringLiteral("^Tonalmatic v1\\.65$");
const QString MessageCaption = QStringLiteral("^Tonalmatic$"); // message boxes: the title only

class SingleCopyTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "x11_single_copy_test";
        static char *argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
        if (Xvfb::installed())
            server = std::make_unique<Xvfb>("1024x768x24");
    }

    static void TearDownTestSuite() {
        server.reset();
        application.reset();
    }

    void SetUp() override {
        if (!Xvfb::installed())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server->running()) << server->error();
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
    }

    void TearDown() override {
        for (const auto &copy : copies)
            endGroup(*copy);
        endGroup(sleeper);
    }

    QString inHome(const char *path) const {
        return QString::fromStdString((home.root() / path).string());
    }

    QString runtimeFolder() const { return inHome("runtime"); }

    QProcessEnvironment environment() const {
        // Under a leak checker, what system libraries keep to the end is not the program's.
        std::string leakOptions = std::getenv("LSAN_OPTIONS") ? std::getenv("LSAN_OPTIONS") : "";
        if (!leakOptions.empty())
            leakOptions += ':';
        leakOptions += "suppressions=" LEAK_SUPPRESSIONS;
        QProcessEnvironment env;
        for (const std::string &variable : home.environment(
                 {"DISPLAY=" + server->displayName(), "LSAN_OPTIONS=" + leakOptions})) {
            const size_t equals = variable.find('=');
            env.insert(QString::fromStdString(variable.substr(0, equals)),
                       QString::fromStdString(variable.substr(equals + 1)));
        }
        return env;
    }

    QProcess *startCopy() {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(environment());
        copy->setProcessChannelMode(QProcess::ForwardedChannels);
        startInOwnGroup(*copy, QStringLiteral(TONALMATIC_EXECUTABLE));
        EXPECT_TRUE(copy->waitForStarted(WaitMs));
        copies.push_back(std::move(copy));
        return copies.back().get();
    }

    // The one lock file in the runtime folder; empty when there is none or more.
    QString lockFile() const {
        const QStringList files = QDir(runtimeFolder()).entryList(QDir::Files);
        return files.size() == 1 ? QDir(runtimeFolder()).filePath(files[0]) : QString();
    }

    // A process that lives on and is no copy of this program.
    qint64 anotherLiveProcess() {
        startInOwnGroup(sleeper, QStringLiteral("sleep"), {QStringLiteral("600")});
        EXPECT_TRUE(sleeper.waitForStarted(WaitMs));
        return sleeper.processId();
    }

    QStringList xdotool(const QStringList &arguments) const {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(WaitMs))
            tool.kill();
        return QString::fromLocal8Bit(tool.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The visible windows of `copy` whose caption matches `caption` (xdotool ignores case).
    QStringList windowsOf(const QProcess *copy,
                          const QString &caption = QStringLiteral(".*")) const {
        QStringList owned;
        const QStringList found =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), caption});
        for (const QString &window : found)
            if (xdotool({QStringLiteral("getwindowpid"), window}) ==
                QStringList{QString::number(copy->processId())})
                owned << window;
        return owned;
    }

    QStringList waitForWindows(const QProcess *copy, const QString &caption) const {
        QStringList found;
        // Empty when none came in time; the caller's expectations say what was missing.
        if (!QTest::qWaitFor([&] { return !(found = windowsOf(copy, caption)).isEmpty(); }, WaitMs))
            return {};
        return found;
    }

    // Caption, place and size of each visible window of `copy`.
    QStringList describeWindows(const QProcess *copy) const {
        QStringList description;
        for (const QString &window : windowsOf(copy))
            description << xdotool({QStringLiteral("getwindowname"), window}).join(QString()) +
                               xdotool({QStringLiteral("getwindowgeometry"), window})
                                   .join(QLatin1Char(' '));
        description.sort();
        return description;
    }

    void pressKeys(const QString &window, const QStringList &keys) const {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        pressKeysWhereTheFocusIs(keys);
    }

    void pressKeysWhereTheFocusIs(const QStringList &keys) const {
        for (const QString &key : keys)
            xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    }

    static bool endsWithStatusZero(QProcess *copy) {
        return copy->waitForFinished(WaitMs) && copy->exitStatus() == QProcess::NormalExit &&
               copy->exitCode() == 0;
    }

    // The window that has the keyboard focus.
    QString focusedWindow() const {
        return xdotool({QStringLiteral("getwindowfocus")}).join(QString());
    }

    QByteArray settingsBytes() const {
        QFile file(inHome("config/Tonalmatic/tonalmatic.conf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    inline static std::unique_ptr<QCoreApplication> application;
    inline static std::unique_ptr<Xvfb> server;
    ScratchHome home;
    std::vector<std::unique_ptr<QProcess>> copies;
    QProcess sleeper;
};

TEST_F(SingleCopyTest, ASecondCopyOnlySaysSoAndEndsWithStatusZero) {
    QProcess *first = startCopy();
    ASSERT_EQ(waitForWindows(first, MainCaption).size(), 1);
    const QStringList firstWindows = describeWindows(first);
    const QByteArray settings = settingsBytes();
    ASSERT_FALSE(settings.isEmpty()); // the first run noted its day
    // However old its lock looks, the copy holds it while it runs.
    ASSERT_FALSE(lockFile().isEmpty());
    makeOld(lockFile());

    QProcess *second = startCopy();
    const QStringList messages = waitForWindows(second, MessageCaption);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(windowsOf(second).size(), 1); // the message and nothing else
    pressKeys(messages[0], {QStringLiteral("Return")});

    EXPECT_TRUE(endsWithStatusZero(second));
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(describeWindows(first), firstWindows);
    EXPECT_EQ(settingsBytes(), settings);
}

TEST_F(SingleCopyTest, AKilledCopyDoesNotBlockTheNext) {
    QProcess *first = startCopy();
    ASSERT_EQ(waitForWindows(first, MainCaption).size(), 1);
    endGroup(*first);                   // SIGKILL: no chance to let go of anything
    ASSERT_FALSE(lockFile().isEmpty()); // its lock is left

    QProcess *next = startCopy();
    EXPECT_EQ(waitForWindows(next, MainCaption).size(), 1);
    EXPECT_TRUE(windowsOf(next, MessageCaption).isEmpty());
}

TEST_F(SingleCopyTest, ALockLeftEmptyGarbledOrNamingAnotherProcessDoesNotBlockTheNext) {
    // Where the program keeps its lock: a killed copy leaves it there.
    QProcess *first = startCopy();
    ASSERT_EQ(waitForWindows(first, MainCaption).size(), 1);
    endGroup(*first);
    const QString lock = lockFile();
    ASSERT_FALSE(lock.isEmpty());

    for (const LeftLock &left : leftLocks(anotherLiveProcess(), "sleep")) {
        leaveLock(lock, left.contents);
        QProcess *next = startCopy();
        QStringList main;
        // Whether anything came up at all is what the checks below tell, with the case named.
        std::ignore = QTest::qWaitFor(
            [&] {
                main = windowsOf(next, MainCaption);
                return !main.isEmpty() || !windowsOf(next, MessageCaption).isEmpty();
            },
            WaitMs);
        EXPECT_EQ(main.size(), 1) << left.what;
        EXPECT_TRUE(windowsOf(next, MessageCaption).isEmpty()) << left.what;
        endGroup(*next); // its lock stays, for the next case to spoil
    }
}

TEST_F(SingleCopyTest, LeavingThroughReferAFriendEndsWithStatusZero) {
    QProcess *copy = startCopy();
    const QStringList main = waitForWindows(copy, MainCaption);
    ASSERT_EQ(main.size(), 1);
    // The pointer away from every window, so that no key reaches a window for being under it.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    pressKeys(main[0], {QStringLiteral("alt+f"), QStringLiteral("x")}); // File, Exit

    QStringList leaving;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            leaving = windowsOf(copy, MainCaption);
            return leaving.size() == 1 && leaving[0] != main[0];
        },
        WaitMs));
    ASSERT_EQ(leaving.size(), 1);
    EXPECT_NE(leaving[0], main[0]);
    EXPECT_EQ(copy->state(), QProcess::Running); // refer-a-friend stays until it is closed
    // Refer-a-friend takes the focus itself once the main window is gone, and it starts on Exit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedWindow() == leaving[0]; }, WaitMs));
    pressKeysWhereTheFocusIs({QStringLiteral("Return")});

    EXPECT_TRUE(endsWithStatusZero(copy));
    EXPECT_TRUE(QDir(runtimeFolder()).entryList(QDir::Files).isEmpty()); // the lock is let go
}

} // namespace
