// The program's clipboard clearing against a real X server: only what this program put on the
// clipboard or the selection may go; another program's text stays.
#include "tests/support/case_names.h"
#include "tests/support/process_group.h"
#include "tests/support/xsession.h"
#include "ui/clipboardguard.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace tonalmatic;

namespace {

constexpr int WaitMs = 20000;

QClipboard *clipboard() {
    return QApplication::clipboard();
}

// Where this program put text of its own, over what another program copied to both places.
struct OurText {
    const char *what;
    std::optional<QClipboard::Mode> place; // none: both places are the other program's
};

void PrintTo(const OurText &ours, std::ostream *out) {
    *out << ours.what;
}

class X11ClipboardTest : public testing::TestWithParam<OurText> {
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

    static bool becomesEmpty(QClipboard::Mode mode) {
        return QTest::qWaitFor([mode] { return clipboard()->text(mode).isEmpty(); }, WaitMs);
    }

    inline static std::unique_ptr<Xvfb> server;
    inline static std::unique_ptr<ScratchHome> home;
    inline static std::unique_ptr<QApplication> application;
    QProcess holder;
};

bool weOwn(QClipboard::Mode place) {
    return place == QClipboard::Clipboard ? clipboard()->ownsClipboard()
                                          : clipboard()->ownsSelection();
}

// Each reading below asks the X server for the text after whatever the clearing asked of it: the
// server serves one client's requests in order, so what was wrongly cleared reads as empty.
TEST_P(X11ClipboardTest, RemovesOnlyWhatThisProgramPutThere) {
    const std::optional<QClipboard::Mode> ours = GetParam().place;
    anotherProgramCopies(QStringLiteral("a letter from another program"));
    if (ours) {
        clipboard()->setText(QStringLiteral("copied from a description"), *ours);
        ASSERT_TRUE(QTest::qWaitFor([&] { return weOwn(*ours); }, WaitMs));
    }

    clearWhatWeCopied();
    for (const QClipboard::Mode place : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (place == ours)
            EXPECT_TRUE(becomesEmpty(place)) << place;
        else
            EXPECT_EQ(clipboard()->text(place), QStringLiteral("a letter from another program"))
                << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, X11ClipboardTest,
                         testing::Values(OurText{"nothing of ours", std::nullopt},
                                         OurText{"ours on the clipboard", QClipboard::Clipboard},
                                         OurText{"ours in the selection", QClipboard::Selection}),
                         NamedAfterWhat());

} // namespace
