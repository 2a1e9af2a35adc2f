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

// `at` in reference units; `placed` in drawing order.
PressTarget PressTargetAt(const std::vector<UiPlacement>& placed, Vec2 at);
// The element's first enabled control, if any.
UiControl* EnabledControlOf(const GameObject& object);
// Turns the topmost control under `at` that takes a turn of the wheel (a ScrollArea); an element
// that catches presses stops the turn. True when a control took it.
bool TurnWheelAt(const std::vector<UiPlacement>& placed, Vec2 at, float notches);

}  // namespace plat
