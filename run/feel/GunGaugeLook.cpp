/*
 * Sets the fill image's brightness each frame: white while the gauge is not full, swinging between
 * 0.55 and 1 once it is.
 */
#include "run/feel/GunGaugeLook.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Image.h"

namespace game {
namespace {

constexpr double kGlowsPerSecond = 1.5;
constexpr float kDeepestShade = 0.55f;  // the fill's brightness at the bottom of a glow

}  // namespace

void GunGaugeLook::OnUpdate() {
  auto* fill = gameObject().GetComponent<plat::Image>();
  if (fill == nullptr) return;
  float shade = 1.0f;
  if (fill->fillShare >= 1.0f) {
    // At real time 0 the wave is 1; a third of a second later it is 0.
    const double wave = 0.5 + 0.5 * std::cos(time().realTime * kGlowsPerSecond * 2.0 * std::numbers::pi);
    shade = kDeepestShade + (1.0f - kDeepestShade) * static_cast<float>(wave);
  }
  fill->color = {shade, shade, shade, 1.0f};
}

}  // namespace game
