#pragma once

#include <functional>

class QWidget;

namespace tonalmatic {

// The window that stays when the main or the result window closes; the program registers it
// before any window opens.
void setLeavingWindowFactory(std::function<QWidget *()> factory);

// Runs whenever the main or the result window closes, whatever the cause: brings up the leaving
// window, creating it the first time.
void runClosingSequence();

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
