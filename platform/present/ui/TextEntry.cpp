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

bool ForwardTextEntry(UiSystem& ui, const SDL_Event& event) {
  if (!ui.FocusedInput()) return false;
  if (event.type == SDL_TEXTINPUT) {
    ui.TypeText(event.text.text);
    return true;
  }
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  // Letters, digits and the space are the field's (they come as text): they move no focus and press nothing.
  if (key >= SDLK_SPACE && key < SDLK_DELETE) return true;
  if (event.type == SDL_KEYUP) return false;
  switch (key) {
    case SDLK_BACKSPACE: ui.EraseText(); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: ui.SubmitText(); return true;
    default: return false;
  }
}

}  // namespace plat
