#pragma once

#include "app/RunOptions.h"

namespace app {

// Runs the game without a display at a fixed 1/60 s of real time per frame; returns the exit code.
int RunHeadless(const RunOptions& options);

}  // namespace app
