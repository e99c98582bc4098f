#include "shell/startup.h"

#include "shell/countmodelchoice.h"
#include "shell/daysignchoice.h"
#include "shell/lifecycle.h"
#include "shell/platform.h"
#include "shell/settings.h"
#include "shell/updatereminder.h"

#include <QCoreApplication>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(StartUp)
};

} // namespace

QString alreadyRunning() {
    return Words::tr("Application is already running");
}

void runStartUp(const StartUpWindows &windows) {
    if (!platform().claimOnlyCopy()) {
        platform().showMessage(nullptr, alreadyRunning(), MessageIcon::Information,
                               MessageButtons::Ok);
        ExitProgram();
        return;
    }
    platform().seedRandomGenerator();
    SettingsStore store;
    CheckUpdateReminder(store);
    daySignChoice().load(store);
    countModelChoice().load(store);
    windows.showMainWindow();
    windows.drawBranding();
}

} // namespace tonalmatic
