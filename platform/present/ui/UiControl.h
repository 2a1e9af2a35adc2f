#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vec.h"
#include "platform/present/Canvas.h"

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
  // The focus, once on it, may stay on it now (a button locked for a while keeps it).
  virtual bool HoldsFocus() const { return TakesFocus(); }
  // A way key while the focus stands on it: true when the control used it itself (a list moving
  // through its rows) and the focus stays.
  virtual bool FocusWay(Key /*way*/) { return false; }
  // Where the focus is drawn for the control placed at `area` (reference units).
  virtual Rect FocusArea(Rect area) const { return area; }
  // The pointer moved while this control holds the press.
  virtual void PointerMove(UiSystem& /*ui*/, Vec2 /*at*/) {}
  // The mouse wheel turned over this control's element; true when it took the turn.
  virtual bool Wheel(float /*notches*/) { return false; }
  // On a touch screen its hit area grows to a finger's size (UiSystem::SetFingerSize); false for
  // areas of the screen, which are large already.
  virtual bool FingerSized() const { return true; }
};

}  // namespace plat
