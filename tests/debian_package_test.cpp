// The Debian package as a person's system receives it: unpacked into a scratch root, its files
// where the desktop looks for them, its dependencies read off the program's libraries, and the
// program started the way the menu starts it, from the desktop entry, on a private X server.
#include "tests/support/xsession.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <thread>

using namespace tonalmatic;
namespace fs = std::filesystem;

namespace {

struct Output {
    int status = -1;
    std::string text;
};

Output run(const std::string &command) {
    Output output;
    FILE *pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.text.append(buffer.data(), read);
    const int status = pclose(pipe);
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::string quoted(const fs::path &path) {
    return "'" + path.string() + "'";
}

// The value of `key` in the [Desktop Entry] group.
std::string desktopEntryValue(const fs::path &file, const std::string &key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

class DebianPackageTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const auto &entry : fs::directory_iterator(PACKAGE_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("tonalmatic_", 0) == 0 && entry.path().extension() == ".deb")
                package = entry.path();
        }
        if (package.empty())
            return;
        unpacked = std::make_unique<ScratchHome>();
        unpackOutput = run("dpkg-deb -x " + quoted(package) + " " + quoted(root()));
    }

    static void TearDownTestSuite() { unpacked.reset(); }

    void SetUp() override {
        ASSERT_FALSE(package.empty()) << "no tonalmatic_*.deb in " << PACKAGE_DIR;
        ASSERT_EQ(unpackOutput.status, 0) << unpackOutput.text;
    }

    static fs::path root() { return unpacked->root() / "root"; }

    static inline fs::path package;
    static inline std::unique_ptr<ScratchHome> unpacked;
    static inline Output unpackOutput;
};

TEST_F(DebianPackageTest, PutsEveryFileInItsStandardPlace) {
    const std::string icons = "usr/share/icons/hicolor/";
    const std::vector<std::string> expected = {
        "usr/bin/tonalmatic",
        "usr/bin/tonalmatic-reading",
        "usr/lib/tonalmatic/libtonalmatic_printing.so", // loaded at the first print
        "usr/lib/tonalmatic/libtonalmatic_calendar.so", // loaded at the first export
        "usr/share/man/man1/tonalmatic.1.gz",
        "usr/share/man/man1/tonalmatic-reading.1.gz",
        "usr/share/applications/tonalmatic.desktop",
        std::string("usr/share/metainfo/") + APP_ID + ".metainfo.xml",
        icons + "scalable/apps/tonalmatic.svg",
        icons + "16x16/apps/tonalmatic.png",
        icons + "48x48/apps/tonalmatic.png",
        icons + "256x256/apps/tonalmatic.png",
        icons + "16x16@2/apps/tonalmatic.png",
        icons + "256x256@2/apps/tonalmatic.png",
    };
    for (const std::string &file : expected)
        EXPECT_TRUE(fs::is_regular_file(root() / file)) << file;
}

TEST_F(DebianPackageTest, DependsOnTheLibrariesTheProgramLinks) {
    const Output depends = run("dpkg-deb -f " + quoted(package) + " Depends");
    ASSERT_EQ(depends.status, 0) << depends.text;
    // libical comes with the calendar module, which the package holds beside the program.
    for (const char *library : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libical3"})
        EXPECT_TRUE(std::regex_search(depends.text,
                                      std::regex(std::string("\\b") + library + " \\(>= [^)]+\\)")))
            << library << " missing from: " << depends.text;
}

TEST_F(DebianPackageTest, CommandLineReaderRuns) {
    const Output reading = run(quoted(root() / "usr/bin/tonalmatic-reading") + " 2012 December 21");
    EXPECT_EQ(reading.status, 0) << reading.text;
    EXPECT_NE(reading.text.find("\"DayNo\""), std::string::npos) << reading.text;
}

TEST_F(DebianPackageTest, StartsFromItsDesktopEntry) {
    const fs::path entry = root() / "usr/share/applications/tonalmatic.desktop";
    const std::string command = desktopEntryValue(entry, "Exec");
    ASSERT_EQ(command, "tonalmatic") << "an Exec line with arguments needs handling here";
    const std::string icon = desktopEntryValue(entry, "Icon");
    EXPECT_TRUE(fs::exists(root() / "usr/share/icons/hicolor/48x48/apps" / (icon + ".png")));

    if (!Xvfb::installed())
        GTEST_SKIP() << "Xvfb is not installed";
    XSession x;
    ASSERT_TRUE(x.ok()) << x.error();
    const ScratchHome home;
    const std::string path = "PATH=" + (root() / "usr/bin").string() + ":" + getenv("PATH");
    const XSession::Launched launched = x.launch({command}, home.environment({path}));
    const auto mapped = x.waitForMap(launched.pid, std::chrono::seconds(20));
    const std::string title = mapped ? x.title(mapped->window) : std::string();
    std::error_code ended;
    const fs::path started =
        fs::read_symlink("/proc/" + std::to_string(launched.pid) + "/exe", ended);
    endProcessGroup(launched.pid);

    ASSERT_TRUE(mapped) << "the installed program showed no window";
    EXPECT_EQ(title, "Tonalmatic v1.65");
    EXPECT_EQ(started, root() / "usr/bin/tonalmatic");
}

} // namespace
