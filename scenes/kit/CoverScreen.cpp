/*
 * Sizes a rectangle so that it covers the whole screen at the reference proportions; without a
 * rectangle or a screen size, nothing changes.
 */
#include "scenes/kit/CoverScreen.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/UiRect.h"
#include "platform/present/ui/UiScreen.h"
#include "platform/present/ui/UiSystem.h"

namespace scenes::kit {

void CoverScreen::Fit() {
  auto* rect = gameObject().GetComponent<plat::UiRect>();
  if (rect == nullptr) return;
  const plat::Input& input = engine().input();
  const plat::Vec2 pixels{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  if (pixels.x <= 0.0f || pixels.y <= 0.0f) return;
  const plat::Rect screen = engine().System<plat::UiSystem>().ScreenOf(pixels).Full();
  // The larger ratio wins: at 1.25 in width and 1.0 in height both sides grow by 1.25, and the
  // extra height runs off screen.
  const float scale = std::max(screen.w / plat::UiScreen::kReferenceWidth, screen.h / plat::UiScreen::kReferenceHeight);
  rect->size = {plat::UiScreen::kReferenceWidth * scale, plat::UiScreen::kReferenceHeight * scale};
}

}  // namespace scenes::kit
