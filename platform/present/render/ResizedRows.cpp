#include "platform/present/render/ResizedRows.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

bool ClearRow(const SDL_Surface& surface, int y) {
  const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
  return std::all_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24) == 0u; });
}

}  // namespace

ResizedRows ResizedRows::Make(SDL_Surface& from, PixelSize size, bool opaque) {
  SDL_Surface* resized = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!resized) return {};
  if (SDL_SoftStretchLinear(&from, nullptr, resized, nullptr) != 0) {
    SDL_FreeSurface(resized);
    return {};
  }
  int top = 0;
  int bottom = size.height;
  if (!opaque) {
    while (top < bottom - 1 && ClearRow(*resized, top)) ++top;
    while (bottom - 1 > top && ClearRow(*resized, bottom - 1)) --bottom;
  }
  return {resized, size, top, bottom - top};
}

ResizedRows ResizedRows::Cropped() && {
  if (!argb || (top == 0 && rows == argb->h)) return *this;
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, argb->w, rows, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shown) {
    for (int y = 0; y < rows; ++y) {
      std::memcpy(static_cast<Uint8*>(shown->pixels) + y * shown->pitch,
                  static_cast<const Uint8*>(argb->pixels) + (top + y) * argb->pitch, static_cast<std::size_t>(argb->w) * 4);
    }
  }
  SDL_FreeSurface(argb);
  return {shown, size, top, shown ? rows : 0};
}

}  // namespace plat
