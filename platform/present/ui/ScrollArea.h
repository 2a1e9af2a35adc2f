#pragma once

#include "platform/engine/ObjectRef.h"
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
//
// A list of `rows` evenly spaced rows takes the keyboard's and gamepad's focus: up and down move
// it from row to row, the list scrolling to keep that row in its window; past the first or the
// last row they move the focus on as elsewhere.
class ScrollArea : public UiControl {
 public:
  ObjectRef content;
  float contentHeight = 0.0f;  // reference units
  float wheelStep = 90.0f;     // reference units per notch of the wheel
  ObjectRef thumb;  // optional: moved down by up to `thumbTravel` as the list scrolls
  float thumbTravel = 0.0f;
  int rows = 0;              // evenly spaced rows from the content's top; none: the focus passes over
  float rowPitch = 0.0f;     // reference units from one row's top to the next
  float rowHeight = 0.0f;
  float rowWidth = 0.0f;     // from the window's left; 0: the window's width

  float Scroll() const { return scroll_; }
  float MostScroll() const;
  // Moves the content to `scroll`, held between 0 and MostScroll().
  void ScrollTo(float scroll);

  int FocusedRow() const { return row_; }
  bool TakesFocus() const override { return rows > 0 && Enabled(); }
  bool FocusWay(Key way) override;
  Rect FocusArea(Rect area) const override;
  bool FingerSized() const override { return false; }
  // One finger drags the list; a second one put on it meanwhile does nothing.
  bool PointerDown(UiSystem& ui, Vec2 at) override;
  void PointerUp(UiSystem& ui, Vec2 at, bool inside) override;
  void PointerMove(UiSystem& ui, Vec2 at) override;
  bool Wheel(float notches) override;

 private:
  float WindowHeight() const;

  bool dragged_ = false;
  float scroll_ = 0.0f;
  int row_ = 0;
  float dragFromY_ = 0.0f;
  float dragFromScroll_ = 0.0f;
};

}  // namespace plat
