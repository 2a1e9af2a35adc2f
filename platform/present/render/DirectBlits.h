#pragma once

#include <cstdint>

namespace plat {

// The two ways of drawing that take most of a software-drawn frame, done straight into the
// screen's pixels, giving the very bytes SDL's own software blitters give (on x86, whose SDL
// blends with MMX; DirectBlitsMatchSdl says where that holds) but several pixels at a time:
//   - a picture with its own alpha drawn over the screen (a sprite, a panel, a layer's see-through
//     parts), in the arithmetic of SDL's ARGB8888 onto (A)RGB8888 blitter:
//     out = (picture * alpha >> 8) + (screen * (255 - alpha) >> 8) per channel, the alpha channel's
//     weight being 255 for the picture; pixels of alpha 0 leave the screen as it is and those of
//     alpha 255 replace it;
//   - a tinted picture (a faded sprite, a coloured text or panel) drawn over the screen, in the
//     arithmetic of SDL's general blitter: the picture's colour and alpha multiplied by the
//     tint's (x * t / 255), its colour then by its alpha, out = picture + screen * (255 - alpha) / 255;
//   - a see-through colour laid over a rectangle (the water body), in the arithmetic of SDL's
//     blended fill: out = screen * (255 - alpha) / 255 + colour * alpha / 255, rounded down each;
//     on a screen without alpha (RGB888) the last two leave its alpha byte 0, as SDL does.
// Pixels are 32-bit, blue in the low byte; a row of `count` pixels at a time.
struct BlendColor {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// True where the blends below give what SDL's blitters on this machine give.
bool DirectBlitsMatchSdl();

void BlendPictureRow(const std::uint32_t* picture, std::uint32_t* screen, int count);
void BlendTintedRow(const std::uint32_t* picture, std::uint32_t* screen, int count, BlendColor tint, bool screenHasAlpha);
void BlendColorRow(std::uint32_t* screen, int count, BlendColor color, bool screenHasAlpha);

}  // namespace plat
