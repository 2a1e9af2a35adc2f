#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace plat

namespace game {

// While the game runs faster than normal (a time warp: 2.5 times, easing back to 1 over a few
// seconds) the stage looks faster: speed streaks rush past the fish, a cool tint lies over the
// water, and a "TIME WARP" readout under the health bar drains as the warp eases off. All three
// follow the game's time scale, so they fade with the warp and are gone when it ends. The streaks
// move on real time with their own repeatable noise: nothing here draws on the game's random
// source or changes a game clock.
class TimeWarpLook : public plat::Component {
 public:
  plat::Ref<plat::Image> tint;                   // scene: over the world, under the controls
  std::vector<plat::Ref<plat::SpriteRenderer>> streaks;    // scene: children of the camera
  plat::ObjectRef readout;           // scene: hidden
  plat::Ref<plat::Image> readoutFill;            // scene: its draining bar
  float tintAlpha = 0.14f;
  float streakAlpha = 0.85f;
  float viewHalfWidth = 11.0f;   // the streaks come in past this and leave past its opposite
  float viewHalfHeight = 4.6f;

  static constexpr float kWarpScale = 2.5f;  // the time scale of a fresh time warp

  // How much of a time warp is left, 0 (normal speed) to 1 (a fresh warp), from the time scale.
  static float WarpShare(float timeScale);

  void OnUpdate() override;

 private:
  void MoveStreaks(float share, float seconds);
  void Respawn(plat::SpriteRenderer& streak, float x);
  float Noise();  // in [0, 1)

  std::uint32_t noise_ = 0x2545F491u;
  float shownShare_ = -1.0f;
};

}  // namespace game
