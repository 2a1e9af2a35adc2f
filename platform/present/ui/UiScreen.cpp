/*
 * Converts between screen pixels and reference units with one factor for both axes, so shapes keep
 * their proportions.
 */
#include "platform/present/ui/UiScreen.h"

#include <algorithm>

namespace plat {

float UiScreen::Scale() const {
  const float scale = std::min(pixels.x / kReferenceWidth, pixels.y / kReferenceHeight);
  return scale > 0.0f ? scale : 1.0f;  // a window minimised to nothing keeps its layout
}

Rect UiScreen::Full() const {
  const float scale = Scale();
  return {0.0f, 0.0f, pixels.x / scale, pixels.y / scale};
}

// Insets are pixels too: at 1920x1080 the scale is 1.5, so a lone left inset of 90 gives x = 60
// and a width of 1280 - 60 = 1220.
Rect UiScreen::Safe() const {
  const float scale = Scale();
  const Rect full = Full();
  return {safe.left / scale, safe.top / scale, full.w - (safe.left + safe.right) / scale,
          full.h - (safe.top + safe.bottom) / scale};
}

Vec2 UiScreen::ToReference(Vec2 pixel) const { return pixel * (1.0f / Scale()); }

Vec2 UiScreen::ToPixels(Vec2 reference) const { return reference * Scale(); }

Rect UiScreen::ToPixels(const Rect& reference) const {
  const float scale = Scale();
  return {reference.x * scale, reference.y * scale, reference.w * scale, reference.h * scale};
}

}  // namespace plat
