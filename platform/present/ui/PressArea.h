#pragma once

#include <functional>

#include "platform/present/ui/UiControl.h"

namespace plat {

// A screen area that reports the presses that reach it and their releases (the run's steering
// area). Only presses that no control above took arrive here; the release of a press that started
// here is reported wherever the pointer is then.
class PressArea : public UiControl {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;

  bool PointerDown(UiSystem& ui, Vec2 at) override;
  void PointerUp(UiSystem& ui, Vec2 at, bool inside) override;
  bool TakesFocus() const override { return false; }  // a screen area, not a control to move to
};

}  // namespace plat
