#include "startup.h"

#include "lifecycle.h"
#include "platform.h"
#include "settings.h"
#include "update_reminder.h"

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
    windows.showMainWindow();
    windows.drawBranding();
}

} // namespace tonalmatic
