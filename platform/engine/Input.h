#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Vec.h"

namespace plat {

// Keys the game listens to, from a keyboard or a gamepad (SdlInputTranslator says which is which).
// Back is Escape, a pad's B and the phone's back key; Space is the space key and a pad's X; the
// four ways are the arrows (W A S D too) and a pad's d-pad or left stick; Confirm is Enter and a
// pad's A; Slot1 and Slot2 are the keys 1 and 2 and a pad's shoulders, Slot3 to Slot5 the keys 3 to
// 5 and a pad's Y and its left and right triggers; Pause is P and Start.
enum class Key { Back, Space, FullScreen, Up, Down, Left, Right, Confirm, Slot1, Slot2, Slot3, Slot4, Slot5, Pause, Other };

// One event from the device layer, a bot or a test. Positions are window pixels, y downward.
struct InputEvent {
  // TextTyped, TextErased and TextSubmitted go to the focused text field (typed text, Backspace,
  // Return); the device layer sends them only while one has the focus.
  enum class Type {
    PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, Quit, FocusLost, FocusGained, Resized,
    TextTyped, TextErased, TextSubmitted
  };
  // The mouse is one pointer; each finger on a touch screen is a pointer of its own, numbered from 1.
  static constexpr int kMouse = 0;

  Type type = Type::PointerDown;
  Vec2 position{};
  Key key = Key::Other;
  int width = 0;   // Resized only
  int height = 0;  // Resized only
  float wheel = 0.0f;  // Wheel only: notches turned, positive away from the player (up); at `position`
  int pointer = kMouse;  // Pointer events only: whose press, move or release it is
  std::string text{};    // TextTyped only: what was typed (UTF-8)
};

// Events queue up between frames; the engine hands them out in its input step and keeps the
// state that components poll (keys pressed this frame, pointers held).
class Input {
 public:
  void Push(const InputEvent& event) {
    queue_.push_back(event);
    if (!insideFrame_) fromOutside_.push_back(event);
  }

  bool KeyPressedThisFrame(Key key) const { return pressedThisFrame_.contains(key); }
  bool KeyHeld(Key key) const { return held_.contains(key); }
  // Some pointer (the mouse or a finger) is down on nothing that took its press.
  bool PointerHeld() const { return !pointersHeld_.empty(); }
  // Where the last pointer event was.
  Vec2 PointerPosition() const { return pointer_; }
  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  bool HasFocus() const { return focused_; }

 private:
  friend class Engine;

  std::vector<InputEvent> TakeQueue();
  // The events pushed from outside the frame loop (a runner's device events, taps, keys) since the
  // last call, in the order they came; what components pushed during a frame is not among them.
  std::vector<InputEvent> TakeFromOutside();
  void BeginFrame() { pressedThisFrame_.clear(); }
  void Apply(const InputEvent& event);

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> fromOutside_;
  bool insideFrame_ = false;  // the engine is stepping a frame: pushes come from its components
  std::set<Key> pressedThisFrame_;
  std::set<Key> held_;
  std::set<int> pointersHeld_;
  Vec2 pointer_{};
  int width_ = 1280;
  int height_ = 720;
  bool focused_ = true;
};

}  // namespace plat
