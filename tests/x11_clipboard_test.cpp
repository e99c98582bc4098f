// The program's clipboard clearing against a real X server: only what this program put on the
// clipboard or the selection may go; another program's text stays.
#include "clipboardguard.h"
#include "process_group.h"
#include "xsession.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace tonalmatic;

namespace {

constexpr int WaitMs = 20000;

class X11ClipboardTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!Xvfb::installed())
            return;
        server = std::make_unique<Xvfb>("1024x768x24");
        if (!server->running())
            return;
        home = std::make_unique<ScratchHome>();
        // This process and the other program it starts use the private display, a home of their
        // own and no session bus of the person running the tests.
        const std::vector<std::string> sealed =
            home->environment({"DISPLAY=" + server->displayName()});
        clearenv();
        for (const std::string &variable : sealed) {
            const size_t equals = variable.find('=');
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
        static int argc = 1;
        static char name[] = "x11_clipboard_test";
        static char *argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }

    static void TearDownTestSuite() {
        application.reset();
        home.reset();
        server.reset();
    }

    void SetUp() override {
        if (!Xvfb::installed())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server->running()) << server->error();
        ASSERT_TRUE(application);
    }

    void TearDown() override { endGroup(holder); }

    // Another program takes the clipboard and the selection with `text`.
    void anotherProgramCopies(const QString &text) {
        startInOwnGroup(holder, QStringLiteral(CLIPBOARD_HOLDER), {text});
        ASSERT_TRUE(holder.waitForReadyRead(WaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard()->text() == text; }, WaitMs));
        ASSERT_FALSE(clipboard()->ownsClipboard());
    }

    static QClipboard *clipboard() { return QApplication::clipboard(); }

    static bool becomesEmpty(QClipboard::Mode mode) {
        return QTest::qWaitFor([mode] { return clipboard()->text(mode).isEmpty(); }, WaitMs);
    }

    inline static std::unique_ptr<Xvfb> server;
    inline static std::unique_ptr<ScratchHome> home;
    inline static std::unique_ptr<QApplication> application;
    QProcess holder;
};

// Each reading below asks the X server for the text after whatever the clearing asked of it: the
// server serves one client's requests in order, so what was wrongly cleared reads as empty.
TEST_F(X11ClipboardTest, KeepsWhatAnotherProgramCopied) {
    anotherProgramCopies(QStringLiteral("a letter from another program"));
    clearWhatWeCopied();
    EXPECT_EQ(clipboard()->text(QClipboard::Clipboard),
              QStringLiteral("a letter from another program"));
    EXPECT_EQ(clipboard()->text(QClipboard::Selection),
              QStringLiteral("a letter from another program"));
}

TEST_F(X11ClipboardTest, RemovesWhatThisProgramCopied) {
    anotherProgramCopies(QStringLiteral("older text"));
    clipboard()->setText(QStringLiteral("copied from a description"), QClipboard::Clipboard);
    ASSERT_TRUE(QTest::qWaitFor([] { return clipboard()->ownsClipboard(); }, WaitMs));

    clearWhatWeCopied();
    EXPECT_TRUE(becomesEmpty(QClipboard::Clipboard));
    // The selection was still the other program's.
    EXPECT_EQ(clipboard()->text(QClipboard::Selection), QStringLiteral("older text"));
}

TEST_F(X11ClipboardTest, RemovesOurSelectionToo) {
    anotherProgramCopies(QStringLiteral("kept on the clipboard"));
    clipboard()->setText(QStringLiteral("selected in a description"), QClipboard::Selection);
    ASSERT_TRUE(QTest::qWaitFor([] { return clipboard()->ownsSelection(); }, WaitMs));

    clearWhatWeCopied();
    EXPECT_TRUE(becomesEmpty(QClipboard::Selection));
    EXPECT_EQ(clipboard()->text(QClipboard::Clipboard), QStringLiteral("kept on the clipboard"));
}

} // namespace
