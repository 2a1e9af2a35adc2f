#pragma once

#include <cstdint>
#include <optional>

#include "app/RunOptions.h"
#include "services/replay/ReplayFile.h"

namespace plat {
class Engine;
}

namespace app {

// Headless runs have recording fakes and no sound; a window has the desktop's device services; the
// browser page has sound, and recording fakes for the services a page cannot reach.
enum class Backend { Headless, Window, Browser };

// Everything the runners do before the first frame: the device services for the backend, sound
// where there is a speaker, the scenes, the first scene (for --scene NAME with the persistent
// managers made first) and the bot for --autoplay. False, with the reason on standard error, when
// the game cannot start.
// A window and the page record their runs (headless with --record, see game::ReplayRecorder).
// `replaying`: a replay being played: the device is then made to look as the recorded one did (its
// traits and languages), with services that only record, and nothing is recorded.
bool StartGame(plat::Engine& engine, const RunOptions& options, Backend backend,
               const game::ReplayFile* replaying = nullptr);
// The end of the program: every component hears that the app quits, then a run under way is kept.
void EndGame(plat::Engine& engine);

}  // namespace app
