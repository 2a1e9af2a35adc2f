#pragma once

#include <string>

namespace plat {
class Engine;
}  // namespace plat

namespace game {

// Plays `clip` once on the shared sound source of the object tagged "AudioMan"; nothing when the
// clip is empty or the scene has no such source.
void PlayOnAudioMan(plat::Engine& engine, const std::string& clip);

}  // namespace game
