#pragma once

#include "platform/present/PictureNeed.h"

struct SDL_Surface;

namespace plat {

// A picture smoothly resized to another size, for drawing it at that size without scaling it
// each frame. Only the rows that show something are made: clear rows above and below would only
// be blended to no effect and held in memory (a stage's sea-floor layer is mostly clear). The
// clear rows are found in the picture itself and the rest resized in one band, so the band may
// sit up to a row apart from where resizing the whole picture would put it.
struct ResizedRows {
  SDL_Surface* rows = nullptr;  // the rows that show something, ARGB8888; the taker frees it
  PixelSize size;               // what the picture was resized to
  int top = 0;                  // the first of those rows
  int count = 0;                // how many there are

  // `from` (ARGB8888 or ABGR8888) at `size`; an opaque picture keeps all its rows. Null rows when
  // out of memory.
  static ResizedRows Make(SDL_Surface& from, PixelSize size, bool opaque);
};

}  // namespace plat
