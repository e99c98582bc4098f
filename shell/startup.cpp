#include "shell/startup.h"

#include "shell/daysignchoice.h"
#include "shell/lifecycle.h"
#include "shell/platform.h"
#include "shell/settings.h"
#include "shell/updatereminder.h"

namespace tonalmatic {

void runStartUp(const StartUpWindows &windows) {
    if (!platform().claimOnlyCopy()) {
        platform().showMessage(nullptr, AlreadyRunning, MessageIcon::Information,
                               MessageButtons::Ok);
        ExitProgram();
        return;
    }
    platform().seedRandomGenerator();
    SettingsStore store;
    CheckUpdateReminder(store);
    daySignChoice().load(store);
    windows.showMainWindow();
    windows.drawBranding();
}

} // namespace tonalmatic
