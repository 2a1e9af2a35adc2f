#include "platform/present/render/ResizedRows.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

bool ClearRow(const SDL_Surface& surface, int y) {
  const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
  return std::all_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24) == 0u; });
}

// ABGR8888 to ARGB8888 in place: the alpha and green stay, red and blue trade places.
void SwapRedAndBlue(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      const Uint32 p = row[x];
      row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
  }
}

}  // namespace

// Only the band of rows the picture's shown rows resize to is made, from the rows of the picture
// that band is resized from: the resized picture is never held whole beside it.
ResizedRows ResizedRows::Make(SDL_Surface& from, PixelSize size, bool opaque) {
  int first = 0;
  int last = from.h;
  if (!opaque) {
    while (first < last - 1 && ClearRow(from, first)) ++first;
    while (last - 1 > first && ClearRow(from, last - 1)) --last;
  }
  const double scale = static_cast<double>(size.height) / from.h;
  const int top = std::clamp(static_cast<int>(std::floor(first * scale)), 0, size.height - 1);
  const int bottom = std::clamp(static_cast<int>(std::ceil(last * scale)), top + 1, size.height);
  const int sourceTop = std::clamp(static_cast<int>(std::floor(top / scale)), 0, from.h - 1);
  const int sourceBottom = std::clamp(static_cast<int>(std::ceil(bottom / scale)), sourceTop + 1, from.h);
  SDL_Surface* band = SDL_CreateRGBSurfaceWithFormat(0, size.width, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888);
  // Resized in the picture's own layout (the stretch does not convert), into the band's pixels.
  SDL_Surface* into = band ? SDL_CreateRGBSurfaceWithFormatFrom(band->pixels, band->w, band->h, 32, band->pitch,
                                                                from.format->format)
                           : nullptr;
  const SDL_Rect source{0, sourceTop, from.w, sourceBottom - sourceTop};
  const bool made = into && SDL_SoftStretchLinear(&from, &source, into, nullptr) == 0;
  SDL_FreeSurface(into);
  if (!made) {
    SDL_FreeSurface(band);
    return {};
  }
  if (from.format->format == SDL_PIXELFORMAT_ABGR8888) SwapRedAndBlue(*band);
  return {band, size, top, bottom - top};
}

}  // namespace plat
