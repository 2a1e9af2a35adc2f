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
  if (event.type != SDL_KEYDOWN) return false;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE: ui.EraseText(); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: ui.Focus(nullptr); return true;
    default: return false;
  }
}

}  // namespace plat
