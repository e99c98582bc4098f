#pragma once

#include <functional>

class QWidget;

namespace tonalmatic {

// The window that stays when the main or the result window closes. Until one is registered,
// closing the last window simply ends the program.
void setLeavingWindowFactory(std::function<QWidget *()> factory);

// Runs whenever the main or the result window closes, whatever the cause: brings up the leaving
// window, creating it the first time.
void runClosingSequence();

// A window switch (calculate, open, back) also closes a window; it hides the leaving window again
// so that only the new window is on screen.
void hideLeavingWindow();

} // namespace tonalmatic
