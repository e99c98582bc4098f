// Draws each of the reading windows in one fixed state, in English and in Spanish, into PNG files
// named <window>-<language>-x<scale>.png in the folder given, for scripts/compare-windows to hold
// against the pictures kept in tests/pictures/windows/. Everything that could differ from one run
// to the next is fixed: the fake desktop's draws and date, one reading, and a caret that does not
// blink.
#include "shell/daysignchoice.h"
#include "shell/language.h"
#include "tests/support/fake_platform.h"
#include "tests/support/navigators.h"
#include "tests/support/readings.h"
#include "tests/support/scoped_language.h"
#include "ui/aboutwindow.h"
#include "ui/brandingdraw.h"
#include "ui/look.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

using namespace tonalmatic;

namespace {

// Lets every pending show, activation and layout request take effect before the picture.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct Picture {
    const char *name;
    std::function<QWidget *()> make;
};

Reading fixedReading() {
    return calculated(1950, "March", 1, QStringLiteral("Ada"));
}

MainWindow *mainWindow() {
    return new MainWindow;
}

// Start-up draws which offer lies in front; this is the draw that brings the co-brand forward.
MainWindow *mainWindowWithCoBrandInFront(FakePlatform &desktop) {
    auto *window = new MainWindow;
    desktop.nextDraws = {0.0};
    CoBrand_Randomize(*window);
    return window;
}

ResultWindow *resultWindowOnPage(int page) {
    auto *window = new ResultWindow(fixedReading());
    window->findChild<QTabBar *>(QStringLiteral("TS"))->setCurrentIndex(page);
    return window;
}

ReferFriendWindow *referFriendWindow(FakePlatform &desktop) {
    desktop.nextDraws = {0.6}; // the third of the four appeals
    return new ReferFriendWindow;
}

bool drawAll(const QString &folder, const char *language, FakePlatform &desktop) {
    const Picture pictures[] = {
        {"main", mainWindow},
        {"main-cobrand", [&] { return mainWindowWithCoBrandInFront(desktop); }},
        {"result-daysign", [] { return resultWindowOnPage(0); }},
        {"result-daynumber", [] { return resultWindowOnPage(1); }},
        {"report", [] { return new ReportWindow(fixedReading()); }},
        {"refer", [&] { return referFriendWindow(desktop); }},
        {"about", [] { return new AboutWindow; }},
    };
    const int scale = static_cast<int>(std::lround(qApp->devicePixelRatio()));
    for (const Picture &picture : pictures) {
        std::unique_ptr<QWidget> window(picture.make());
        window->show();
        window->activateWindow();
        settle();
        const QString file =
            QDir(folder).filePath(QStringLiteral("%1-%2-x%3.png")
                                      .arg(QLatin1String(picture.name), QLatin1String(language))
                                      .arg(scale));
        if (!window->grab().save(file)) {
            std::fprintf(stderr, "window_pictures: could not write %s\n", qPrintable(file));
            return false;
        }
        window->hide();
        window.reset();
        settle();
    }
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    applyApplicationLook(app);
    // A blinking caret would be caught in either phase; a steady one is the same every time.
    QApplication::setCursorFlashTime(0);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "window_pictures: could not make %s\n", argv[1]);
        return 1;
    }

    FakePlatform desktop;
    WindowSwitches switches;
    daySignChoice().load();
    if (!drawAll(folder, "en", desktop))
        return 1;
    const ScopedLanguage spanish(Language::Spanish);
    return drawAll(folder, "es", desktop) ? 0 : 1;
}
