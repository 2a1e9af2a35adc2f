/*
 * Finds which element takes a press, a release or a turn of the wheel at a point. Placements come
 * in drawing order, so the searches run from the back to meet the topmost first. A press is tried
 * against the shown rectangles, then, unless that found a finger-sized control, against the grown
 * areas from HitAreas. Nothing is kept between calls: results point into the caller's vector and
 * last only while it stays unchanged.
 */
#include "platform/present/ui/PressTarget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/present/ui/UiControl.h"
#include "platform/present/ui/UiGraphic.h"

namespace plat {
namespace {

bool CatchesPresses(const GameObject& object) {
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const UiGraphic*>(component.get());
    if (graphic && graphic->Enabled() && graphic->CatchesPresses()) return true;
  }
  return false;
}

bool ShowsAt(const UiPlacement& placed, Vec2 at) {
  return placed.area.Contains(at) && (!placed.clip || placed.clip->Contains(at));
}

PressTarget ShownTargetAt(const std::vector<UiPlacement>& placed, Vec2 at) {
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (!ShowsAt(*it, at)) continue;
    // The control is looked for before the picture, so a button whose picture catches presses
    // still gets its press. With its control disabled, such a picture swallows the press instead.
    if (UiControl* control = EnabledControlOf(*it->object)) return {&*it, control};
    if (CatchesPresses(*it->object)) return {&*it, nullptr};
  }
  return {};
}

Rect GrownTo(const Rect& shown, float least) {
  const float w = std::max(shown.w, least);
  const float h = std::max(shown.h, least);
  return {shown.x - (w - shown.w) * 0.5f, shown.y - (h - shown.h) * 0.5f, w, h};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Within(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  return {left, top, std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - left),
          std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - top)};
}

// Cuts `hit`, grown from `own`, back to the middle of the gap between `own` and `other` on the
// axis they lie further apart on. Shown over each other, they keep their areas: the topmost takes
// the press.
void CutAtTheGap(Rect& hit, const Rect& own, const Rect& other) {
  const float gapX = std::max(other.x - (own.x + own.w), own.x - (other.x + other.w));
  const float gapY = std::max(other.y - (own.y + own.h), own.y - (other.y + other.h));
  if (gapX <= 0.0f && gapY <= 0.0f) return;
  const bool across = gapX >= gapY;
  const float ownStart = across ? own.x : own.y;
  const float ownEnd = across ? own.x + own.w : own.y + own.h;
  const float otherStart = across ? other.x : other.y;
  const float otherEnd = across ? other.x + other.w : other.y + other.h;
  float& start = across ? hit.x : hit.y;
  float& size = across ? hit.w : hit.h;
  // One gap is above 0 here, so the other lies wholly after or wholly before. With own at 0 to 40,
  // other at 60 to 100 and a least of 80, own's area grows to -20 to 60 and is cut at 50; the
  // other's, from 40 to 120, then starts at 50.
  if (otherStart >= ownEnd) {
    size = std::min(start + size, (ownEnd + otherStart) * 0.5f) - start;
  } else {
    const float middle = (otherEnd + ownStart) * 0.5f;
    const float end = start + size;
    start = std::max(start, middle);
    size = end - start;
  }
}

}  // namespace

UiControl* EnabledControlOf(const GameObject& object) {
  for (const auto& component : object.Components()) {
    auto* control = dynamic_cast<UiControl*>(component.get());
    if (control && control->Enabled()) return control;
  }
  return nullptr;
}

PressTarget PressTargetAt(const std::vector<UiPlacement>& placed, Vec2 at, float least) {
  const PressTarget shown = ShownTargetAt(placed, at);
  if (least <= 0.0f || (shown.control && shown.control->FingerSized())) return shown;
  const auto hits = HitAreas(placed, least);
  for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
    // Both pointers lead into `placed`, so the lower one is drawn earlier. When nothing shown is
    // under the press, no hit area is ruled out.
    if (shown.placed && hit->placed < shown.placed) break;  // beneath what the press landed on
    if (hit->area.Contains(at)) return {hit->placed, hit->control};
  }
  return shown;
}

bool OverControl(const std::vector<UiPlacement>& placed, const UiPlacement& element, Vec2 at, float least) {
  if (element.area.Contains(at)) return true;
  if (least <= 0.0f) return false;
  const auto hits = HitAreas(placed, least);
  return std::any_of(hits.begin(), hits.end(),
                     [&element, at](const HitArea& hit) { return hit.placed == &element && hit.area.Contains(at); });
}

std::vector<HitArea> HitAreas(const std::vector<UiPlacement>& placed, float least) {
  std::vector<HitArea> hits;
  for (const UiPlacement& element : placed) {
    UiControl* control = EnabledControlOf(*element.object);
    // A middle outside the element's clip fails this test too, so a row scrolled mostly out of
    // sight gets no hit area.
    if (!control || !control->FingerSized() || ShownTargetAt(placed, element.area.Centre()).control != control) continue;
    Rect area = GrownTo(element.area, least);
    if (element.clip) area = Within(area, *element.clip);
    hits.push_back({&element, control, area});
  }
  // Overlaps are tested on the uncut areas and only the copy is cut, so the result does not depend
  // on the order of the pairs and both neighbours end at the same middle.
  std::vector<HitArea> cut = hits;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    for (std::size_t j = 0; j < hits.size(); ++j) {
      if (i != j && Overlap(hits[i].area, hits[j].area)) CutAtTheGap(cut[i].area, hits[i].placed->area, hits[j].placed->area);
    }
  }
  return cut;
}

bool TurnWheelAt(const std::vector<UiPlacement>& placed, Vec2 at, float notches) {
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (!ShowsAt(*it, at)) continue;
    if (UiControl* control = EnabledControlOf(*it->object); control && control->Wheel(notches)) return true;
    // A control that refuses the turn lets it through to what lies beneath, unless its element's
    // picture catches presses.
    if (CatchesPresses(*it->object)) return false;
  }
  return false;
}

}  // namespace plat
