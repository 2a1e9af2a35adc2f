#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/ObjectRef.h"
#include "platform/present/Canvas.h"
#include "platform/present/ui/UiPlacement.h"

namespace plat {

class UiControl;
class UiSystem;

// The way through the shown controls without a pointer (keyboard, gamepad). The focus stands on
// one control that could be pressed now: one that takes the focus (UiControl::TakesFocus: a
// pressable button, a text field) and that a press on its middle would reach, so dimmed controls
// and those under a panel on top are passed over. The four ways move it to the nearest such
// control that way on the screen; Confirm presses the focused control as a finger would (down with
// the key, the click when it comes up). It shows from the first way or Confirm key, first on the
// control nearest the middle of the screen; it hides as soon as the pointer is used. A panel that
// opens over the focused control (or hides it) takes the focus to its own; when it goes, the focus
// goes back, through panels opened over panels too.
// A focused control that is dimmed (locked for a while after a purchase) keeps the focus, Confirm
// doing nothing on it meanwhile; one that is hidden hands it to the control nearest where it stood
// (what its panel offers next in its place). The focus is drawn only while nothing covers its
// control, so a panel or the scene change's fade on top hides it.
//
// Keys that press a control of their own (Button::shortcut) press the topmost shown one that has
// that key, whether the focus shows or not.
class UiFocus {
 public:
  // How the focus is drawn: a 9-slice frame picture around the control, `margin` reference units
  // outside it and breathing by `pulse` units; without a picture a plain frame of `tint`.
  struct Look {
    std::string picture;
    float corner = 32.0f;  // picture pixels of each corner (and the frame's thickness in them)
    float cornerUnits = 16.0f;
    float margin = 8.0f;
    float pulse = 4.0f;
    Color tint{1.0f, 0.82f, 0.25f, 1.0f};
  };

  Look look;

  // A key event: true when it was used (moved, pressed or shown the focus).
  bool HandleKey(UiSystem& ui, const std::vector<UiPlacement>& placed, const InputEvent& event);
  void PointerUsed() { shown_ = false; }
  // Keeps the shown focus on a control that can be pressed now (a panel opened or closed); once a frame.
  void Follow(const std::vector<UiPlacement>& placed);
  void Draw(Canvas& canvas, const std::vector<UiPlacement>& placed, float pixelsPerUnit, double realTime) const;

  bool Shown() const { return shown_; }
  // The control the focus stands on, shown or not; null when none.
  const GameObject* Focused() const { return focused_.Get(); }

 private:
  struct Candidate {
    const UiPlacement* placed;
    UiControl* control;
  };
  struct Pressed {
    ObjectRef object;
    UiControl* control = nullptr;
    Key key = Key::Other;
  };

  std::vector<Candidate> Candidates(const std::vector<UiPlacement>& placed, bool shortcuts, Key key) const;
  void Settle(const std::vector<UiPlacement>& placed, const std::vector<Candidate>& candidates);
  void FocusOn(const Candidate& candidate);
  static Vec2 Middle(const std::vector<Candidate>& candidates);
  void Move(const std::vector<Candidate>& candidates, Key way);
  bool PressDown(UiSystem& ui, const Candidate& candidate, Key key);
  bool PressUp(UiSystem& ui, const std::vector<UiPlacement>& placed, Key key);
  void DrawFrame(Canvas& canvas, Rect around, float cornerPixels) const;
  const UiPlacement* FocusedIn(const std::vector<UiPlacement>& placed) const;

  ObjectRef focused_;
  // The controls the focus was taken from, latest last: when one stands again (its panel gone),
  // the focus goes back to it.
  std::vector<ObjectRef> behind_;
  std::optional<Vec2> standing_;  // the middle of the focused control when last seen
  bool shown_ = false;
  Pressed pressed_;
};

}  // namespace plat
