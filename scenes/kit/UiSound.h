#pragma once

#include <string>

namespace plat {
class Engine;
}

namespace scenes::kit {

// Plays `clip` once on the scene's own control sound source "UiSound" (made at the first use), so
// presses and panels sound the same in every scene, with or without a run's "AudioMan".
void PlayUiSound(plat::Engine& engine, const std::string& clip);

}  // namespace scenes::kit
