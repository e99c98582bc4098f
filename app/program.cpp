#include "program.h"

#include "brandingdraw.h"
#include "lifecycle.h"
#include "look.h"
#include "mainwindow.h"
#include "referfriendwindow.h"
#include "reportwindow.h"
#include "resultwindow.h"
#include "startup.h"

#include <QPointer>

namespace tonalmatic {

void registerWindows() {
    setLeavingWindowFactory([] { return new ReferFriendWindow; });
    ResultWindow::setReportOpener(
        [](ResultWindow *, const Reading &reading) { showReportWindow(reading); });
}

void startProgram() {
    QPointer<MainWindow> first;
    StartProgram({
        .showMainWindow =
            [&first] {
                first = new MainWindow;
                showActive(first);
            },
        .drawBranding =
            [&first] {
                if (first)
                    CoBrand_Randomize(*first);
            },
    });
}

} // namespace tonalmatic
