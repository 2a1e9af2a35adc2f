#pragma once

#include "platform/present/PictureNeed.h"

struct SDL_Surface;

namespace plat {

// A picture smoothly resized to another size, for drawing it at that size without scaling it
// each frame. Only the rows that show something are wanted: clear rows above and below would
// only be blended to no effect and held in memory (a stage's sea-floor layer is mostly clear).
struct ResizedRows {
  SDL_Surface* argb = nullptr;  // the whole resized picture, ARGB8888; the taker frees it
  PixelSize size;               // what it was resized to
  int top = 0;                  // the first row that shows something
  int rows = 0;                 // how many rows from there on do

  // `from` (ARGB8888) at `size`; an opaque picture keeps all its rows. Null when out of memory.
  static ResizedRows Make(SDL_Surface& from, PixelSize size, bool opaque);
  // Only the rows that show something, in a surface of their own (the resized one is freed).
  ResizedRows Cropped() &&;
};

}  // namespace plat
