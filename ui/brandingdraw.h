#pragma once

namespace tonalmatic {

class MainWindow;

// Which of the main window's two branding labels, which share one place, is drawn in front.
enum class BrandInFront { CoBrand, FullBrand, AsBuilt };

// n = r x 6 + 1, a half going to the even neighbour: 1 to 7, where 1 and 7 each come half as
// often as each of 2 to 6.
int coBrandNumber(double r);
// Odd numbers below 7 bring the co-brand forward, even ones the full brand; 7 changes nothing.
BrandInFront brandInFrontFor(int n);

// Draws which branding label of `window`, the main window shown at start-up, is in front; gives
// the number drawn. It is drawn once per run: a main window opened later keeps its own order.
int CoBrand_Randomize(MainWindow &window);

} // namespace tonalmatic
