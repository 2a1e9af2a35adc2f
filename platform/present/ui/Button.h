#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/present/Canvas.h"
#include "platform/present/ui/UiControl.h"

namespace plat {

// A control that runs its actions when pressed: a press and its release over the button, by one
// pointer (a second finger put on it meanwhile does nothing).
// Its look comes from the Image and Label of its element (and their children).
//
// Two switches, as the game uses them:
//  - pressable: a button that is not pressable looks dimmed and ignores presses;
//  - enabled (Component::SetEnabled): a switched-off button keeps its look and does nothing.
// Either way a press on it stops there and never reaches what lies beneath.
class Button : public UiControl {
 public:
  // Runs `action` on each press.
  void OnClick(std::function<void()> action);
  // Calls the named operation of `target` on each press (Component::Call: an unknown name is
  // logged); nothing happens once the target's object is gone.
  void OnClick(Component& target, std::string operation);

  bool Pressable() const { return pressable_; }
  void SetPressable(bool pressable);
  // The press is down on the button: it shows shrunk by `pressedScale`.
  bool Held() const { return held_; }

  float pressedScale = 0.92f;
  Color dimmedShade{0.55f, 0.55f, 0.55f, 0.85f};
  // The keyboard's and gamepad's focus passes over it when false (controls that have a key of
  // their own where the four ways steer the game, like a run's fire controls).
  bool focusable = true;
  // A key that presses it while it is shown and could be pressed (Key::Other: none).
  Key shortcut = Key::Other;

  bool PointerDown(UiSystem& ui, Vec2 at) override;
  void PointerUp(UiSystem& ui, Vec2 at, bool inside) override;
  bool TakesFocus() const override { return focusable && pressable_ && Enabled(); }
  // Dimmed, it keeps a focus it had: the next Confirm does nothing until it may be pressed again.
  bool HoldsFocus() const override { return focusable && Enabled(); }

 private:
  std::vector<std::function<void()>> actions_;
  bool pressable_ = true;
  bool held_ = false;
};

}  // namespace plat
