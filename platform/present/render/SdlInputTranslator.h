#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/engine/Input.h"

namespace plat {

// Turns SDL's events into the engine's input events. Mouse presses are the press, move and release
// of the mouse's pointer, and each finger on a touch screen those of a pointer of its own (numbered
// from 1, the lowest number free when it goes down), at output pixels (which differ from window
// pixels on high-density screens); SDL's mouse copies of touches are dropped; keys and a game controller's buttons are the keys that
// Key lists (F11 is Key::FullScreen), a controller's left stick pushed well over is the way it
// points and a trigger pulled half way is its key; losing window focus or being minimised is one FocusLost and coming back one FocusGained;
// a size change is Resized with the new output size; closing is Quit.
class SdlInputTranslator {
 public:
  // The window's size in its own pixels and the drawing output's size, as they are now.
  void SetSizes(Vec2 window, Vec2 output);

  std::optional<InputEvent> Translate(const SDL_Event& event);

 private:
  std::optional<InputEvent> Mouse(const SDL_Event& event) const;
  std::optional<InputEvent> Finger(const SDL_Event& event);
  int FreePointer() const;
  std::optional<InputEvent> Window(const SDL_WindowEvent& event);
  std::optional<InputEvent> Focus(bool hasFocus);
  std::optional<InputEvent> Stick(const SDL_ControllerAxisEvent& event);
  std::optional<InputEvent> Trigger(const SDL_ControllerAxisEvent& event);
  Vec2 ToOutput(float windowX, float windowY) const;

  Vec2 window_{1280.0f, 720.0f};
  Vec2 output_{1280.0f, 720.0f};
  bool focused_ = true;
  std::map<SDL_FingerID, int> fingers_;  // the fingers down now, and their pointers
  std::optional<Key> stickAcross_;      // the way the left stick is held, if any
  std::optional<Key> stickAlong_;
  bool leftTrigger_ = false;   // pulled past half way
  bool rightTrigger_ = false;
};

}  // namespace plat
