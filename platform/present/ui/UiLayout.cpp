/*
 * Walks the object tree from each top element down and records where each shown element lands,
 * parents before children. Two coordinate spaces run side by side: children are arranged inside
 * the parent's unscaled rectangle, while an accumulated frame maps the result to where it shows.
 * Scale, shade and clip are handed down by value, so a branch can't affect its siblings. Nothing
 * is kept between calls.
 */
#include "platform/present/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/UiRect.h"

namespace plat {
namespace {

// Maps an element's unscaled layout to where it shows: the scales of it and its parents, each
// about its own pivot. p -> origin + p * scale, per axis.
struct Frame {
  Vec2 origin{0.0f, 0.0f};
  Vec2 scale{1.0f, 1.0f};

  Vec2 Apply(Vec2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
  Rect Apply(const Rect& r) const {
    const Vec2 a = Apply(Vec2{r.x, r.y});
    const Vec2 b = Apply(Vec2{r.x + r.w, r.y + r.h});
    // A negative scale swaps the two corners, so the smaller one becomes the origin and the size
    // stays non-negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // This frame followed by a scale `by` about `pivot` (a point of the unscaled layout).
  Frame Then(Vec2 pivot, Vec2 by) const {
    // Keeps the pivot where it was: with an identity frame, pivot 100 and scale 0.5, the origin
    // becomes 50, so 100 still maps to 100 while 200 maps to 150.
    return {{origin.x + pivot.x * scale.x * (1.0f - by.x), origin.y + pivot.y * scale.y * (1.0f - by.y)},
            {scale.x * by.x, scale.y * by.y}};
  }
};

Rect Intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.w, b.x + b.w);
  const float bottom = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that don't meet give a zero size rather than a negative one, so a clip nested
  // outside its parent's shows nothing.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

int OrderOf(const GameObject& object) {
  const auto* rect = object.GetComponent<UiRect>();
  return rect ? rect->order : 0;
}

bool HasElementAbove(const GameObject& object) {
  for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
    if (parent->GetComponent<UiRect>()) return true;
  }
  return false;
}

class Placer {
 public:
  Placer(std::vector<UiPlacement>& out, bool touchScreen) : out_(out), touchScreen_(touchScreen) {}

  void Place(GameObject& object, const Rect& parent, Frame frame, Color shade, std::optional<Rect> clip) {
    if (!object.ActiveSelf() || object.PendingRemoval()) return;
    Rect local = parent;
    if (auto* rect = object.GetComponent<UiRect>()) {
      local = UiLayout::Arrange(*rect, parent, touchScreen_);
      Vec2 scale = object.transform().scale;
      if (const auto* button = object.GetComponent<Button>()) {
        if (button->Held()) scale = scale * button->pressedScale;
        if (!button->Pressable()) shade = shade * button->dimmedShade;
      }
      frame = frame.Then({local.x + rect->pivot.x * local.w, local.y + rect->pivot.y * local.h}, scale);
      const Rect area = frame.Apply(local);
      // Recorded before the element's own clip is worked out, so clipChildren limits its
      // descendants and not itself.
      out_.push_back({&object, rect, area, frame.scale, object.transform().rotation, shade, clip});
      if (rect->clipChildren) clip = clip ? Intersection(*clip, area) : area;
    }
    // Children without a UiRect of their own pass their parent's rectangle on (grouping objects).
    std::vector<GameObject*> children = object.Children();
    // Stable, so equal orders keep sibling order; a child without a UiRect counts as order 0.
    std::stable_sort(children.begin(), children.end(),
                     [](const GameObject* a, const GameObject* b) { return OrderOf(*a) < OrderOf(*b); });
    for (GameObject* child : children) Place(*child, local, frame, shade, clip);
  }

 private:
  std::vector<UiPlacement>& out_;
  bool touchScreen_;
};

}  // namespace

Rect UiLayout::Arrange(const UiRect& rect, const Rect& parent, bool touchScreen) {
  const Rect spread{parent.x + rect.anchor.min.x * parent.w, parent.y + rect.anchor.min.y * parent.h,
                    (rect.anchor.max.x - rect.anchor.min.x) * parent.w,
                    (rect.anchor.max.y - rect.anchor.min.y) * parent.h};
  const bool touchPlace = touchScreen && rect.onTouchScreen.has_value();
  const Vec2 asked = touchPlace ? rect.onTouchScreen->size : rect.size;
  const Vec2 offset = touchPlace ? rect.onTouchScreen->offset : rect.offset;
  const Vec2 size{spread.w + asked.x, spread.h + asked.y};
  // A top-right button (anchor and pivot 1,0; offset -20,20; size 200x80) in a 1280x720 parent has
  // its pivot at 1260,20 and so starts at 1060,20. Stretched across the width with size.x -40 and
  // a centred pivot, it is 1240 wide from x 20.
  const Vec2 pivotAt{spread.x + rect.pivot.x * spread.w + offset.x, spread.y + rect.pivot.y * spread.h + offset.y};
  return {pivotAt.x - rect.pivot.x * size.x, pivotAt.y - rect.pivot.y * size.y, size.x, size.y};
}

std::vector<UiPlacement> UiLayout::Place(const std::vector<UiRect*>& elements, const UiScreen& screen) {
  std::vector<UiRect*> tops;
  for (UiRect* rect : elements) {
    const GameObject& object = rect->gameObject();
    // Elements under another element are left out because the walk from their top reaches them;
    // listing them too would place them twice.
    if (object.ActiveInHierarchy() && !object.PendingRemoval() && !HasElementAbove(object)) tops.push_back(rect);
  }
  std::stable_sort(tops.begin(), tops.end(), [](const UiRect* a, const UiRect* b) {
    if (a->order != b->order) return a->order < b->order;
    // Equal orders fall back to the object id, so the drawing order doesn't depend on the order of
    // the list passed in.
    return a->gameObject().Id() < b->gameObject().Id();
  });
  std::vector<UiPlacement> placed;
  Placer placer(placed, screen.TouchScreen());
  const Rect full = screen.Full();
  const Rect safe = screen.Safe();
  for (UiRect* top : tops) placer.Place(top->gameObject(), top->inSafeArea ? safe : full, {}, Color{}, std::nullopt);
  return placed;
}

}  // namespace plat
