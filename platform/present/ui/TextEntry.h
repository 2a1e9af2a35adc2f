#pragma once

#include <optional>

#include "platform/engine/Input.h"

union SDL_Event;

namespace plat {

class UiSystem;

// The bridge between SDL's text events and the focused text field, for window runs.

// Starts or stops SDL's text events (on a phone: shows or hides the on-screen keyboard) while a
// field has the focus. Does nothing without SDL video (tests, headless runs).
void ShowTextKeyboard(bool shown);

// What an SDL event is while a field of `ui` has the focus: a typed text, Backspace or Return (which
// submits the entry) become the event for the field, which goes through the engine's input like
// every other (so a replay has it); letters and digits as keys are the field's and go nowhere.
// Not used: any other event, or any event while no field has the focus.
struct TextEntry {
  bool used = false;
  std::optional<InputEvent> event;
};
TextEntry TextEntryOf(const UiSystem& ui, const SDL_Event& event);

}  // namespace plat
