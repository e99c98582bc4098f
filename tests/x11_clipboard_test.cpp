// The program's clipboard clearing against a real X server: only what this program put on the
// clipboard or the selection may go; another program's text stays.
#include "clipboardguard.h"
#include "xvfb_server.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tonalmatic;

namespace {

constexpr int WaitMs = 5000;

class X11ClipboardTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        server = std::make_unique<XvfbServer>();
        if (!server->running())
            return;
        qputenv("DISPLAY", server->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "x11_clipboard_test";
        static char *argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }

    static void TearDownTestSuite() {
        application.reset();
        server.reset();
    }

    void SetUp() override {
        if (!application)
            GTEST_SKIP() << "no X server could be started (is Xvfb installed?)";
    }

    void TearDown() override {
        if (holder) {
            holder->kill();
            holder->waitForFinished();
        }
    }

    // Another program takes the clipboard and the selection with `text`.
    void anotherProgramCopies(const QString &text) {
        holder = std::make_unique<QProcess>();
        holder->start(QStringLiteral(CLIPBOARD_HOLDER), {text});
        ASSERT_TRUE(holder->waitForReadyRead(WaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard()->text() == text; }, WaitMs));
        ASSERT_FALSE(clipboard()->ownsClipboard());
    }

    static QClipboard *clipboard() { return QApplication::clipboard(); }

    static bool becomesEmpty(QClipboard::Mode mode) {
        return QTest::qWaitFor([mode] { return clipboard()->text(mode).isEmpty(); }, WaitMs);
    }

    inline static std::unique_ptr<XvfbServer> server;
    inline static std::unique_ptr<QApplication> application;
    std::unique_ptr<QProcess> holder;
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
