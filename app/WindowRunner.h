#pragma once

#include "app/RunOptions.h"

namespace app {

// Plays the game in a resizable window (1280x720 at first; F11 toggles full screen) with frame
// times from the wall clock, until the window is closed; returns the exit code. --frames N or
// --seconds S end the run early (S in real seconds), for checks under a virtual display.
int RunWindow(const RunOptions& options);

}  // namespace app
