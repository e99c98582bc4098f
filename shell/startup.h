#pragma once

#include <QString>

#include <functional>

namespace tonalmatic {

// What a second copy says before it ends, in the language spoken.
QString alreadyRunning();

// What start-up needs of the windows, which live above this layer.
struct StartUpWindows {
    std::function<void()> showMainWindow;
    // The branding draw, on the main window just shown only.
    std::function<void()> drawBranding;
};

// The program's start: a second copy says so and ends without touching anything; otherwise
// the random generator is seeded, the update reminder runs, the day-sign choice is read, the main
// window comes up and the branding draw is made.
void runStartUp(const StartUpWindows &windows);

} // namespace tonalmatic
