#pragma once

#include <functional>

class QWidget;

namespace tonalmatic {

// Runs whenever the main or the result window closes, whatever the cause: brings up the leaving
// window, the window that stays, made by `makeLeavingWindow` the first time and kept from then on.
void runClosingSequence(const std::function<QWidget *()> &makeLeavingWindow);

// A window switch (calculate, open, back) also closes a window; it hides the leaving window again
// so that only the new window is on screen.
void hideLeavingWindow();

// Calls `act` on each window of the program, one by one: a dialog or a popup goes with the window
// that owns it, and a window that an earlier call took with it is skipped.
void forEachWindow(const std::function<void(QWidget *)> &act);

// Closes every window of the program, then ends the process with status 0. A window's close step
// may call it again; that inner call only asks for the end, and the windows still close in turn.
void ExitProgram();

} // namespace tonalmatic
