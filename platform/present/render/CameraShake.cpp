#include "platform/present/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"

namespace plat {
namespace {

// A wobble in [-1, 1] on each axis, mixed from unrelated frequencies so it never looks periodic.
// It comes from the shake's own clock, not from the game's random source, so a shake never
// changes what the game draws next.
Vec2 Wobble(double t) {
  const double x = 0.6 * std::sin(t * 53.0) + 0.4 * std::sin(t * 31.0 + 1.7);
  const double y = 0.6 * std::cos(t * 47.0 + 0.4) + 0.4 * std::sin(t * 23.0 + 2.9);
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void CameraShake::Shake(float amount, float duration) {
  if (amount <= 0.0f || duration <= 0.0f || time().timeScale <= 0.0f) return;
  running_.push_back({amount, duration, 0.0f});
}

float CameraShake::Strength() const {
  float strength = 0.0f;
  for (const auto& shake : running_) strength += shake.amount * (1.0f - shake.elapsed / shake.duration);
  return strength;
}

void CameraShake::OnUpdate() {
  if (running_.empty()) return;
  const float step = static_cast<float>(time().frameTime);
  for (auto& shake : running_) shake.elapsed += step;
  std::erase_if(running_, [](const RunningShake& shake) { return shake.elapsed >= shake.duration; });
  shakeTime_ += time().frameTime;
  offset_ = running_.empty() ? Vec2{} : Wobble(shakeTime_) * Strength();
}

}  // namespace plat
