#pragma once

namespace tonalmatic {

// Hands the program's windows to its life: the refer-a-friend window to the closing sequence,
// the report window to the result window.
void registerWindows();

// Start-up with the real windows: the main window, and the branding draw on it.
void startProgram();

} // namespace tonalmatic
