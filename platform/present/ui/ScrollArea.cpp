#include "platform/present/ui/ScrollArea.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/present/ui/UiRect.h"

namespace plat {

float ScrollArea::WindowHeight() const {
  const auto* window = gameObject().GetComponent<UiRect>();
  return window != nullptr ? window->size.y : 0.0f;
}

float ScrollArea::MostScroll() const { return std::max(0.0f, contentHeight - WindowHeight()); }

void ScrollArea::ScrollTo(float scroll) {
  scroll_ = std::clamp(scroll, 0.0f, MostScroll());
  if (auto* rect = content != nullptr ? content->GetComponent<UiRect>() : nullptr) rect->offset.y = -scroll_;
  const float most = MostScroll();
  if (auto* rect = thumb != nullptr ? thumb->GetComponent<UiRect>() : nullptr) {
    rect->offset.y = most > 0.0f ? thumbTravel * scroll_ / most : 0.0f;
  }
}

bool ScrollArea::PointerDown(UiSystem& /*ui*/, Vec2 at) {
  if (dragged_) return false;
  dragged_ = true;
  dragFromY_ = at.y;
  dragFromScroll_ = scroll_;
  return true;
}

void ScrollArea::PointerUp(UiSystem& /*ui*/, Vec2 /*at*/, bool /*inside*/) { dragged_ = false; }

// The content follows the finger: dragging up shows what lies further down.
void ScrollArea::PointerMove(UiSystem& /*ui*/, Vec2 at) { ScrollTo(dragFromScroll_ + (dragFromY_ - at.y)); }

// A turn away from the player (up) shows what lies further up.
bool ScrollArea::Wheel(float notches) {
  ScrollTo(scroll_ - notches * wheelStep);
  return true;
}

bool ScrollArea::FocusWay(Key way) {
  const int step = way == Key::Down ? 1 : way == Key::Up ? -1 : 0;
  const int next = row_ + step;
  if (step == 0 || next < 0 || next >= rows) return false;
  row_ = next;
  const float top = rowPitch * static_cast<float>(row_);
  if (top < scroll_) ScrollTo(top);
  if (top + rowHeight > scroll_ + WindowHeight()) ScrollTo(top + rowHeight - WindowHeight());
  return true;
}

// The focused row as the list shows it now: a row scrolled out of sight by a drag or the wheel
// shows its ring at the window's edge.
Rect ScrollArea::FocusArea(Rect area) const {
  const float shown = area.h / std::max(WindowHeight(), 1.0f);  // the window's scale on the screen
  const float top = (rowPitch * static_cast<float>(row_) - scroll_) * shown;
  const float height = rowHeight * shown;
  const float y = std::clamp(area.y + top, area.y, area.y + area.h - height);
  const float width = rowWidth > 0.0f ? rowWidth * shown : area.w;
  return {area.x, y, width, height};
}

}  // namespace plat
