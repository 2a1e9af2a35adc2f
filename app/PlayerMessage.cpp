/*
 * Writes to standard error before anything else, so the reason is out even when a signal skips the
 * box or ends it.
 */
#include "app/PlayerMessage.h"

#include <SDL.h>

#include <cstdio>

#include "app/QuitSignals.h"

namespace app {

void TellPlayer(bool inWindow, const std::string& message) {
  std::fprintf(stderr, "driftscale: %s\n", message.c_str());
  if (!inWindow || QuitSignals::Received()) return;
  const QuitSignals::EndAtOnce refusedAnyway(2);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Driftscale", message.c_str(), nullptr);
}

}  // namespace app
