#include "startup.h"

#include "lifecycle.h"
#include "platform.h"
#include "settings.h"
#include "update_reminder.h"

#include <cmath>

namespace tonalmatic {

namespace {

int roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    const int whole = static_cast<int>(below);
    if (fraction < 0.5)
        return whole;
    if (fraction > 0.5)
        return whole + 1;
    return whole % 2 == 0 ? whole : whole + 1;
}

} // namespace

int coBrandNumber(double r) {
    return roundHalfToEven(r * 6 + 1);
}

BrandInFront brandInFrontFor(int n) {
    if (n >= 7)
        return BrandInFront::AsBuilt;
    return n % 2 == 1 ? BrandInFront::CoBrand : BrandInFront::FullBrand;
}

int CoBrand_Randomize(const StartUpWindows &windows) {
    const int n = coBrandNumber(platform().randomFraction());
    windows.putBrandInFront(brandInFrontFor(n));
    return n;
}

void StartProgram(const StartUpWindows &windows) {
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
    CoBrand_Randomize(windows);
}

} // namespace tonalmatic
