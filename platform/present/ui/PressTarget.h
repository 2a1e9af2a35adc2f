#pragma once

#include <vector>

#include "platform/engine/Vec.h"
#include "platform/present/ui/UiPlacement.h"

namespace plat {

class UiControl;

// What a press lands on: the topmost shown element under it that has an enabled control, or one
// whose picture catches presses (then `control` is null). Neither: the press reaches the world.
// An element clipped away (outside the list it is scrolled in) is not under the press.
struct PressTarget {
  const UiPlacement* placed = nullptr;
  UiControl* control = nullptr;
};

// Where a control can be pressed on a touch screen: its shown rectangle grown about its middle to
// at least `least` reference units each way (inside what clips it), and cut back where it would
// meet a neighbour's, at the middle of the gap between the two, so that the nearer control takes a
// press between them. Controls whose middle lies under something else (a panel over the HUD) have
// none.
struct HitArea {
  const UiPlacement* placed = nullptr;
  UiControl* control = nullptr;
  Rect area;
};

// `at` in reference units; `placed` in drawing order. With `least` above 0 a press that lands on no
// control, or on a screen area (the sea), goes to the control above it whose hit area holds it.
PressTarget PressTargetAt(const std::vector<UiPlacement>& placed, Vec2 at, float least = 0.0f);
// The hit areas of the shown controls that grow to a finger's size, in drawing order.
std::vector<HitArea> HitAreas(const std::vector<UiPlacement>& placed, float least);
// `at` is over `element` where it shows, or within its hit area (`least` above 0): a release there
// presses it.
bool OverControl(const std::vector<UiPlacement>& placed, const UiPlacement& element, Vec2 at, float least);
// The element's first enabled control, if any.
UiControl* EnabledControlOf(const GameObject& object);
// Turns the topmost control under `at` that takes a turn of the wheel (a ScrollArea); an element
// that catches presses stops the turn. True when a control took it.
bool TurnWheelAt(const std::vector<UiPlacement>& placed, Vec2 at, float notches);

}  // namespace plat
