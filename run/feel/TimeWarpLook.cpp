/*
 * Turns the time scale into a share from 0 to 1 each frame and drives the streaks, tint and
 * readout from it. The share shown last frame is kept, so that the start of a warp can be told
 * from its middle.
 */
#include "run/feel/TimeWarpLook.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"

namespace game {
namespace {

constexpr float kStreakSpeed = 34.0f;  // world units per real second at a fresh warp

}  // namespace

// A scale of 1.75 gives 0.5; slowed or stopped time clamps to 0.
float TimeWarpLook::WarpShare(float timeScale) { return std::clamp((timeScale - 1.0f) / (kWarpScale - 1.0f), 0.0f, 1.0f); }

float TimeWarpLook::Noise() {
  noise_ = noise_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, so the result never rounds up to 1.
  return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 24);
}

void TimeWarpLook::Respawn(plat::SpriteRenderer& streak, float x) {
  plat::Vec3& at = streak.gameObject().transform().position;
  at.x = x;
  at.y = (Noise() * 2.0f - 1.0f) * viewHalfHeight * 0.9f;
  streak.size.x = 1.5f + Noise() * 2.5f;
}

void TimeWarpLook::MoveStreaks(float share, float seconds) {
  for (const plat::Ref<plat::SpriteRenderer>& streak : streaks) {
    streak->visible = share > 0.0f;
    streak->color.a = streakAlpha * share;
    if (share <= 0.0f) continue;
    plat::Vec3& at = streak->gameObject().transform().position;
    at.x -= kStreakSpeed * (0.5f + share) * seconds;
    // Waits until the streak is its whole length past the left edge, then brings it back at a
    // random distance beyond the right one.
    if (at.x < -viewHalfWidth - streak->size.x) Respawn(*streak, viewHalfWidth + Noise() * viewHalfWidth);
  }
}

void TimeWarpLook::OnUpdate() {
  const float share = WarpShare(time().timeScale);
  // Scatters the streaks over the whole view as a warp begins; shownShare_ starts below 0, so a
  // warp on the first frame counts too.
  if (share > 0.0f && shownShare_ <= 0.0f) {
    for (const plat::Ref<plat::SpriteRenderer>& streak : streaks) Respawn(*streak, (Noise() * 2.0f - 1.0f) * viewHalfWidth);
  }
  MoveStreaks(share, time().UnscaledDeltaTime());
  if (tint != nullptr) {
    tint->color.a = tintAlpha * share;
    if (tint->gameObject().ActiveSelf() != (share > 0.0f)) tint->gameObject().SetActive(share > 0.0f);
  }
  if (readout != nullptr && readout->ActiveSelf() != (share > 0.0f)) readout->SetActive(share > 0.0f);
  if (readoutFill != nullptr) readoutFill->fillShare = share;
  shownShare_ = share;
}

}  // namespace game
