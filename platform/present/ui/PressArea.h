#pragma once

#include <functional>

#include "platform/present/ui/UiControl.h"

namespace plat {

// A screen area that reports the presses that reach it and their releases (the run's steering
// area). Only presses that no control above took arrive here; the release of a press that started
// here is reported wherever the pointer is then. It is held while any pointer that went down on it
// is still down: `onPress` comes with the first of them, `onRelease` once the last has left.
class PressArea : public UiControl {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;

  bool Held() const { return pointers_ > 0; }

  bool PointerDown(UiSystem& ui, Vec2 at) override;
  void PointerUp(UiSystem& ui, Vec2 at, bool inside) override;
  bool TakesFocus() const override { return false; }  // a screen area, not a control to move to
  bool FingerSized() const override { return false; }

 private:
  int pointers_ = 0;  // down on it now
};

}  // namespace plat
