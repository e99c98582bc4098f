#pragma once

#include <QString>

#include <functional>

namespace tonalmatic {

inline const QString AlreadyRunning = QStringLiteral("Application is already running");

// Which of the main window's two branding labels, which share one place, is drawn in front.
enum class BrandInFront { CoBrand, FullBrand, AsBuilt };

// n = r x 6 + 1, a half going to the even neighbour: 1 to 7, where 1 and 7 each come half as
// often as each of 2 to 6.
int coBrandNumber(double r);
// Odd numbers below 7 bring the co-brand forward, even ones the full brand; 7 changes nothing.
BrandInFront brandInFrontFor(int n);

// What start-up needs of the windows, which live above this layer.
struct StartUpWindows {
    std::function<void()> showMainWindow;
    // Acts on the main window shown at start-up only.
    std::function<void(BrandInFront)> putBrandInFront;
};

// Draws which branding label of the start-up main window is in front; gives the number drawn.
int CoBrand_Randomize(const StartUpWindows &windows);

// The program's start: a second copy says so and ends without touching anything; otherwise
// the random generator is seeded, the update reminder runs, the main window comes up and the
// branding draw is made.
void StartProgram(const StartUpWindows &windows);

} // namespace tonalmatic
