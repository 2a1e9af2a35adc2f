#pragma once

#include <string>

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {
class PlayerManager;
}

namespace scenes {

struct StageData;

// The stage's main camera (tagged "MainCamera", with its shake), looking at the fish's band.
plat::GameObject& AddStageCamera(plat::Engine& engine, const StageData& stage);

// The player fish, tagged "Player" and named by the chosen fish (`fishId`, PassData.fishSelected):
// the fish's own body and wagging tail, its bubbles and revive sparkle, its trigger area, its gun
// slots (made first: they configure themselves before the fish reads their levels), its movement
// values, the camera it pulls along, its hurt animation state and its contact effects and rocket.
game::PlayerManager& AddPlayerFish(plat::Engine& engine, const std::string& fishId, plat::GameObject& camera);

}  // namespace scenes
