#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/device/desktop/SdlGamepads.h"
#include "platform/present/render/SdlInputTranslator.h"

namespace plat {
class Engine;
}

namespace testing_support {

// A game controller that a test plays with: an SDL virtual joystick (SDL_JoystickAttachVirtualEx)
// plugged in as the window runner sees a real one, its events going the same way into the engine
// (plugged in through SdlGamepads, buttons turned into keys by SdlInputTranslator). No display.
class VirtualPad {
 public:
  VirtualPad();
  // Pulls the pad out and plugs it in again, as a player would.
  void Unplug();
  void Replug();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  int ControllersOpen() const { return pads_ ? pads_->Count() : 0; }

  void Hold(SDL_GameControllerButton button, bool down);
  // Queues a press and its release, a few frames apart; taps follow each other in turn.
  void Tap(SDL_GameControllerButton button);
  bool Tapping() const { return !taps_.empty(); }

  // One frame of the window runner's event loop for the pad: its plug and button events into `engine`.
  void Pump(plat::Engine& engine);

 private:
  static constexpr int kTapFrames = 3;

  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  std::optional<plat::SdlGamepads> pads_;  // closed before SDL's controller support ends
  plat::SdlInputTranslator translator_;
  std::deque<SDL_GameControllerButton> taps_;
  int tapFrame_ = 0;
};

}  // namespace testing_support
