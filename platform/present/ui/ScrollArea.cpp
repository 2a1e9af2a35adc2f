#include "platform/present/ui/ScrollArea.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/present/ui/UiRect.h"

namespace plat {

float ScrollArea::MostScroll() const {
  const auto* window = gameObject().GetComponent<UiRect>();
  const float shown = window != nullptr ? window->size.y : 0.0f;
  return std::max(0.0f, contentHeight - shown);
}

void ScrollArea::ScrollTo(float scroll) {
  scroll_ = std::clamp(scroll, 0.0f, MostScroll());
  if (auto* rect = content != nullptr ? content->GetComponent<UiRect>() : nullptr) rect->offset.y = -scroll_;
  const float most = MostScroll();
  if (auto* rect = thumb != nullptr ? thumb->GetComponent<UiRect>() : nullptr) {
    rect->offset.y = most > 0.0f ? thumbTravel * scroll_ / most : 0.0f;
  }
}

bool ScrollArea::PointerDown(UiSystem& /*ui*/, Vec2 at) {
  dragFromY_ = at.y;
  dragFromScroll_ = scroll_;
  return true;
}

// The content follows the finger: dragging up shows what lies further down.
void ScrollArea::PointerMove(UiSystem& /*ui*/, Vec2 at) { ScrollTo(dragFromScroll_ + (dragFromY_ - at.y)); }

// A turn away from the player (up) shows what lies further up.
bool ScrollArea::Wheel(float notches) {
  ScrollTo(scroll_ - notches * wheelStep);
  return true;
}

}  // namespace plat
