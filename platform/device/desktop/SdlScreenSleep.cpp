/*
 * Maps the two sleep timeouts onto SDL's switch for the screen saver.
 */
#include "platform/device/desktop/SdlScreenSleep.h"

#include <SDL.h>

namespace plat {

void SdlScreenSleep::SetSleepTimeout(SleepTimeout timeout) {
  if (timeout == SleepTimeout::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace plat
