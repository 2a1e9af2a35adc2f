#include "platform/present/ui/TextEntry.h"

#include <SDL.h>

#include "platform/present/ui/UiSystem.h"

namespace plat {

void ShowTextKeyboard(bool shown) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (shown) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

TextEntry TextEntryOf(const UiSystem& ui, const SDL_Event& event) {
  using Type = InputEvent::Type;
  if (!ui.FocusedInput()) return {};
  if (event.type == SDL_TEXTINPUT) return {true, InputEvent{.type = Type::TextTyped, .text = event.text.text}};
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return {};
  const SDL_Keycode key = event.key.keysym.sym;
  // Letters, digits and the space are the field's (they come as text): they move no focus and press nothing.
  if (key >= SDLK_SPACE && key < SDLK_DELETE) return {true, std::nullopt};
  if (event.type == SDL_KEYUP) return {};
  switch (key) {
    case SDLK_BACKSPACE: return {true, InputEvent{.type = Type::TextErased}};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return {true, InputEvent{.type = Type::TextSubmitted}};
    default: return {};
  }
}

}  // namespace plat
