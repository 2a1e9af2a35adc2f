#pragma once

#include <string>

#include "platform/engine/Vec.h"

namespace plat {
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace plat

namespace game {
class PlayerManager;
}

namespace scenes {

struct StageData;

// How large a run draws a fish's body and tail, in world units.
inline constexpr plat::Vec2 kFishBodySize{1.0f, 0.8f};
inline constexpr plat::Vec2 kFishTailSize{0.4f, 0.5f};

// A picture `name` of a fish, as a child of `fish`, at `size` and draw order `order`.
plat::SpriteRenderer& AddFishPart(plat::GameObject& fish, const char* name, const std::string& picture, plat::Vec2 size, int order);
// A fish's wagging tail on its `body`: it turns about its joint at the body's left.
plat::SpriteRenderer& AddFishTail(plat::GameObject& body, const std::string& picture, int order);

// The stage's main camera (tagged "MainCamera", with its shake), looking at the fish's band.
plat::GameObject& AddStageCamera(plat::Engine& engine, const StageData& stage);

// The player fish, tagged "Player" and named by the chosen fish (`fishId`, PassData.fishSelected):
// the fish's own body and wagging tail, its bubbles and revive sparkle, its trigger area, its gun
// slots (made first: they configure themselves before the fish reads their levels), its movement
// values, the camera it pulls along, its hurt animation state and its contact effects and rocket.
game::PlayerManager& AddPlayerFish(plat::Engine& engine, const std::string& fishId, plat::GameObject& camera);

}  // namespace scenes
