/*
 * Finds what a press or a turn of the wheel lands on among the placed elements. Both searches walk
 * the list from its end, because it is in drawing order and the last drawn lies on top, and skip
 * elements whose area or clip misses the point. A press stops at the first enabled control or
 * catching picture.
 */
#include "platform/present/ui/PressTarget.h"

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

}  // namespace

UiControl* EnabledControlOf(const GameObject& object) {
  for (const auto& component : object.Components()) {
    auto* control = dynamic_cast<UiControl*>(component.get());
    if (control && control->Enabled()) return control;
  }
  return nullptr;
}

PressTarget PressTargetAt(const std::vector<UiPlacement>& placed, Vec2 at) {
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (!ShowsAt(*it, at)) continue;
    if (UiControl* control = EnabledControlOf(*it->object)) return {&*it, control};
    if (CatchesPresses(*it->object)) return {&*it, nullptr};
  }
  return {};
}

bool TurnWheelAt(const std::vector<UiPlacement>& placed, Vec2 at, float notches) {
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (!ShowsAt(*it, at)) continue;
    // A control that refuses the turn does not end the search, so a list beneath it can still
    // scroll unless the element's picture catches presses.
    if (UiControl* control = EnabledControlOf(*it->object); control && control->Wheel(notches)) return true;
    if (CatchesPresses(*it->object)) return false;
  }
  return false;
}

}  // namespace plat
