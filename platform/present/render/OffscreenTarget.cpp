#include "platform/present/render/OffscreenTarget.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.h"

namespace plat {

OffscreenTarget::OffscreenTarget(int width, int height) {
  // Nothing here needs a display; should anything reach for one, it finds the dummy driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Log(std::string("offscreen drawing is not available: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace plat
