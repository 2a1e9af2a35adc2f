/*
 * Works out in pixels how far the controls reach, converts that to world units and shifts the
 * camera's framing left by the missing room. The shift is worked out afresh from the camera
 * object's position each frame, so pans never add up.
 */
#include "run/feel/FishBandFraming.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/Camera.h"
#include "platform/present/ui/UiSystem.h"

namespace game {

float FishBandFraming::ControlsRight(plat::Vec2 output) const {
  auto& ui = engine().System<plat::UiSystem>();
  const plat::UiScreen screen = ui.ScreenOf(output);
  float right = 0.0f;
  for (const plat::ObjectRef& each : leftControls) {
    const plat::GameObject* control = each.Get();
    if (control == nullptr) continue;
    if (const auto rect = ui.PixelRectOf(*control, screen)) right = std::max(right, rect->x + rect->w);
  }
  // With no measurable control the gap is dropped too, so nothing asks for room.
  return right > 0.0f ? right + gap * screen.Scale() : 0.0f;
}

void FishBandFraming::OnUpdate() {
  if (camera == nullptr) return;
  const plat::Vec2 output{static_cast<float>(engine().input().ScreenWidth()),
                          static_cast<float>(engine().input().ScreenHeight())};
  if (output.x < 1.0f || output.y < 1.0f) return;
  const float pixelsPerUnit = output.y / (2.0f * camera->halfHeight);
  const float halfWidth = camera->halfHeight * output.x / output.y;
  // The view's left edge must lie at least the controls' width (and the gap) left of the band.
  const float neededLeft = bandLeft - ControlsRight(output) / pixelsPerUnit;
  const float naturalLeft = camera->gameObject().WorldPosition().x - halfWidth;
  // With halfHeight 5 at 1024x768, 192 pixels make 2.5 units; bandLeft -5 needs -7.5, the natural
  // edge is -6.67, so framing.x is -0.83.
  camera->framing.x = std::min(0.0f, neededLeft - naturalLeft);
}

}  // namespace game
