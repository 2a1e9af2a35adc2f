#pragma once

union SDL_Event;

namespace plat {

class UiSystem;

// The bridge between SDL's text events and the focused text field, for window runs.

// Starts or stops SDL's text events (on a phone: shows or hides the on-screen keyboard) while a
// field has the focus. Does nothing without SDL video (tests, headless runs).
void ShowTextKeyboard(bool shown);

// Hands a typed text, Backspace or Return (which submits the entry) to the focused field of `ui`.
// Returns true when the event was used; the device layer then drops it.
bool ForwardTextEntry(UiSystem& ui, const SDL_Event& event);

}  // namespace plat
