#pragma once

#include "app/RunOptions.h"

namespace plat {
class Engine;
}

namespace app {

enum class Backend { Headless, Window };

// Everything both runners do before the first frame: the device services (real ones in a window,
// recording fakes headless), sound for a window run, the scenes, the first scene (for --scene
// NAME with the persistent managers made first) and the bot for --autoplay. False, with the reason
// on standard error, when the game cannot start.
bool StartGame(plat::Engine& engine, const RunOptions& options, Backend backend);

}  // namespace app
