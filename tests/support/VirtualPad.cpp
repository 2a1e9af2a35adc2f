/*
 * Drives an SDL virtual joystick from test code. Hold sets a button at once, while Tap only queues
 * one; Pump, called once a frame, advances the front tap, then drains SDL's event queue, offering
 * each event to pads_ first and pushing what the translator makes of the rest into the engine.
 */
#include "support/VirtualPad.h"

#include "platform/engine/Engine.h"

namespace testing_support {

VirtualPad::VirtualPad() {
  // On failure pads_ stays empty, which tells the destructor that there is no subsystem to quit.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  pads_.emplace();
  Replug();
}

void VirtualPad::Unplug() {
  // The handle is closed before its device is detached; clearing both fields lets Unplug run again
  // harmlessly.
  if (joystick_) SDL_JoystickClose(joystick_);
  if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
  joystick_ = nullptr;
  device_ = -1;
}

void VirtualPad::Replug() {
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;  // in the game controller's button order
  pad.name = "Driftscale test pad";
  device_ = SDL_JoystickAttachVirtualEx(&pad);
  if (device_ >= 0) joystick_ = SDL_JoystickOpen(device_);
}

VirtualPad::~VirtualPad() {
  if (!pads_) return;
  pads_.reset();
  Unplug();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::Hold(SDL_GameControllerButton button, bool down) {
  if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::Tap(SDL_GameControllerButton button) { taps_.push_back(button); }

void VirtualPad::Pump(plat::Engine& engine) {
  if (!taps_.empty()) {  // down on the first frame of a tap, up half way, a rest before the next
    if (tapFrame_ == 0) Hold(taps_.front(), true);
    if (tapFrame_ == kTapFrames) Hold(taps_.front(), false);
    // With kTapFrames at 3, the press comes on the first Pump, the release on the fourth, and the
    // tap leaves the queue on the sixth, so the next press falls on the seventh.
    if (++tapFrame_ == 2 * kTapFrames) {
      taps_.pop_front();
      tapFrame_ = 0;
    }
  }
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (pads_ && pads_->Handle(event)) continue;
    if (const auto translated = translator_.Translate(event)) engine.input().Push(*translated);
  }
}

}  // namespace testing_support
