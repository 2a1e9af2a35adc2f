#pragma once

#include "platform/present/ui/UiControl.h"

namespace plat {

class GameObject;

// A list taller than its window, dragged with the pointer (a finger) or turned with the mouse
// wheel. It sits on the window element, which has a fixed size and clips its children
// (UiRect::clipChildren); `content` is the tall child whose offset it moves, from 0 (the top of the
// content at the top of the window) to the content's height less the window's.
//
// The rows of the list must let presses through (their pictures catch none), so that a drag that
// starts on a row reaches the list.
class ScrollArea : public UiControl {
 public:
  GameObject* content = nullptr;
  float contentHeight = 0.0f;  // reference units
  float wheelStep = 90.0f;     // reference units per notch of the wheel
  GameObject* thumb = nullptr;  // optional: moved down by up to `thumbTravel` as the list scrolls
  float thumbTravel = 0.0f;

  float Scroll() const { return scroll_; }
  float MostScroll() const;
  // Moves the content to `scroll`, held between 0 and MostScroll().
  void ScrollTo(float scroll);

  // The keyboard's and gamepad's focus passes over the list: it is no control to press.
  bool TakesFocus() const override { return false; }
  bool PointerDown(UiSystem& ui, Vec2 at) override;
  void PointerMove(UiSystem& ui, Vec2 at) override;
  bool Wheel(float notches) override;

 private:
  float scroll_ = 0.0f;
  float dragFromY_ = 0.0f;
  float dragFromScroll_ = 0.0f;
};

}  // namespace plat
