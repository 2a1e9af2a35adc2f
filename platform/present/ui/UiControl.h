#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace plat {

class UiSystem;

// Something that takes presses (a button, a text field, a press area). The topmost enabled
// control under a press takes it; nothing beneath sees it. Positions are reference units.
class UiControl : public Component {
 public:
  // Returns true to be told about the release of this press.
  virtual bool PointerDown(UiSystem& ui, Vec2 at) = 0;
  // `inside`: the release is over this control's element.
  virtual void PointerUp(UiSystem& /*ui*/, Vec2 /*at*/, bool /*inside*/) {}
  // The keyboard's and gamepad's focus may stand on it now (UiFocus).
  virtual bool TakesFocus() const { return Enabled(); }
  // The pointer moved while this control holds the press.
  virtual void PointerMove(UiSystem& /*ui*/, Vec2 /*at*/) {}
  // The mouse wheel turned over this control's element; true when it took the turn.
  virtual bool Wheel(float /*notches*/) { return false; }
};

}  // namespace plat
