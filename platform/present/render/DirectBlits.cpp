/*
 * Blends a row of 32-bit pixels into the screen in three ways: a picture by its own alpha, a
 * tinted picture, and one colour. Each way exists twice, as a per-pixel function and, where SSE2
 * is compiled in, as a loop over four pixels at a time; the per-pixel function then finishes the
 * up to three pixels left. Both must round alike, or a pixel's result would depend on where in the
 * row it falls, so a change to one belongs in the other too.
 */
#include "platform/present/render/DirectBlits.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// One pixel of a picture over the screen, as SDL's MMX blitter blends it.
std::uint32_t BlendPicturePixel(std::uint32_t picture, std::uint32_t screen) {
  const std::uint32_t alpha = picture >> 24;
  // The two ends need their own cases, since the shift by 8 divides by 256 and not by 255: a
  // channel of 200 at full weight would come out as 200 * 255 >> 8 = 199.
  if (alpha == 0) return screen;
  if (alpha == 255) return picture;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // The picture's alpha is weighted by 255 instead of by itself: alpha 128 over an opaque screen
    // gives 127 + 126 = 253. No lane's sum passes 254, so nothing carries into the next lane.
    const std::uint32_t weight = shift == 24 ? 255 : alpha;
    out |= (((Channel(picture, shift) * weight) >> 8) + ((Channel(screen, shift) * (255 - alpha)) >> 8)) << shift;
  }
  return out;
}

// One pixel of a tinted picture over the screen, as SDL's general blitter blends it.
std::uint32_t BlendTintedPixel(std::uint32_t picture, std::uint32_t screen, BlendColor tint, bool screenHasAlpha) {
  const std::uint32_t alpha = (picture >> 24) * tint.a / 255;
  const std::uint32_t tints[3] = {tint.b, tint.g, tint.r};
  std::uint32_t out = screenHasAlpha ? (alpha + (255 - alpha) * Channel(screen, 24) / 255) << 24 : 0;
  for (int lane = 0; lane < 3; ++lane) {
    // Tint and alpha are divided out one after the other, rounding down each time: channel 200
    // with tint 128 and alpha 64 gives 100, then 25. The SSE2 version rounds at the same points.
    const std::uint32_t colour = Channel(picture, lane * 8) * tints[lane] / 255 * alpha / 255;
    out |= (colour + (255 - alpha) * Channel(screen, lane * 8) / 255) << (lane * 8);
  }
  return out;
}

// The colour as SDL's blended fill lays it: premultiplied by its alpha, rounded down.
struct Laid {
  std::uint32_t keep;    // the screen's share, out of 255
  std::uint32_t add[4];  // what the colour adds to blue, green, red and alpha
  std::uint32_t keepAlpha;
};

// Works out once what is the same for a whole row. Red 200 at alpha 128 keeps 127 and adds 100, so
// a screen red of 255 becomes 127 + 100 = 227. Without screen alpha both alpha terms are 0, which
// clears that byte.
Laid Lay(BlendColor color, bool screenHasAlpha) {
  const std::uint32_t a = color.a;
  return {255 - a,
          {color.b * a / 255, color.g * a / 255, color.r * a / 255, screenHasAlpha ? a : 0},
          screenHasAlpha ? 255 - a : 0};
}

std::uint32_t BlendColorPixel(std::uint32_t screen, const Laid& laid) {
  std::uint32_t out = 0;
  for (int lane = 0; lane < 4; ++lane) {
    const std::uint32_t keep = lane == 3 ? laid.keepAlpha : laid.keep;
    out |= (Channel(screen, lane * 8) * keep / 255 + laid.add[lane]) << (lane * 8);
  }
  return out;
}

#if defined(__SSE2__)
// Two pixels widened to 16 bits a channel (picture and screen): the blend of BlendPicturePixel.
__m128i BlendWide(__m128i picture, __m128i screen) {
  // Lane 3 of each pixel, its alpha, is copied over all four lanes of that pixel.
  __m128i alpha = _mm_shufflelo_epi16(picture, _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
  // OR with 0xFF makes the alpha lane's weight 255 whatever the alpha is; XOR with 0xFF in the
  // next line is 255 - alpha.
  const __m128i pictureWeight = _mm_or_si128(alpha, _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0));
  const __m128i screenWeight = _mm_xor_si128(alpha, _mm_set1_epi16(0xFF));
  // Products reach 255 * 255 = 65025, which fits 16 bits only as unsigned, so the shift has to be
  // the logical one.
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(picture, pictureWeight), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(screen, screenWeight), 8));
}

// x / 255 rounded down, for every 16-bit x up to 255 * 255.
__m128i DivideBy255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }

// Two pixels widened to 16 bits a channel: the blend of BlendTintedPixel, the alpha lanes kept
// (`keepAlpha` all ones) or cleared.
__m128i BlendTintedWide(__m128i picture, __m128i screen, __m128i tint, __m128i keepAlpha) {
  // The tint's alpha multiplies the picture's alpha here as well, so the alpha spread over the
  // lanes next is already the product of both.
  const __m128i tinted = DivideBy255(_mm_mullo_epi16(picture, tint));
  __m128i alpha = _mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i alphaLanes = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  // In the alpha lane a weight of 255 and the division by 255 cancel out, which leaves the tinted
  // alpha as it is.
  const __m128i weighed = DivideBy255(_mm_mullo_epi16(tinted, _mm_or_si128(alpha, alphaLanes)));
  const __m128i kept = DivideBy255(_mm_mullo_epi16(screen, _mm_xor_si128(alpha, _mm_set1_epi16(0xFF))));
  return _mm_and_si128(_mm_add_epi16(weighed, kept), keepAlpha);
}
#endif

}  // namespace

// On x86 the answer depends on the processor at run time; elsewhere it is false, though the row
// functions still work there.
bool DirectBlitsMatchSdl() {
#if defined(__x86_64__) || defined(__i386__)
  return SDL_HasMMX() == SDL_TRUE;
#else
  return false;
#endif
}

void BlendPictureRow(const std::uint32_t* picture, std::uint32_t* screen, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
    const __m128i alpha = _mm_and_si128(s, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    // Four clear pixels leave the screen neither read nor written.
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    const __m128i solid = _mm_cmpeq_epi32(alpha, alphaMask);
    auto* at = reinterpret_cast<__m128i*>(screen + i);
    if (_mm_movemask_epi8(solid) == 0xFFFF) {
      _mm_storeu_si128(at, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(at);
    const __m128i blended = _mm_packus_epi16(BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    // In a mixed group all four pixels were blended, so the masks put the picture back where it is
    // solid and the screen where it is clear; the blend alone would be off by the rounding that
    // BlendPicturePixel steps around.
    const __m128i kept = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, blended));
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, kept)));
  }
#endif
  for (; i < count; ++i) screen[i] = BlendPicturePixel(picture[i], screen[i]);
}

void BlendTintedRow(const std::uint32_t* picture, std::uint32_t* screen, int count, BlendColor tint, bool screenHasAlpha) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // _mm_set_epi16 takes the highest lane first, so this puts blue in lane 0, where the pixels have
  // it.
  const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const auto alphaKept = static_cast<short>(screenHasAlpha ? -1 : 0);
  const __m128i keepAlpha = _mm_set_epi16(alphaKept, -1, -1, -1, alphaKept, -1, -1, -1);
  // Clear groups are not skipped here: on a screen without alpha even a clear pixel gets its alpha
  // byte set to 0.
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + i));
    auto* at = reinterpret_cast<__m128i*>(screen + i);
    const __m128i d = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_packus_epi16(
                             BlendTintedWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tints, keepAlpha),
                             BlendTintedWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tints, keepAlpha)));
  }
#endif
  for (; i < count; ++i) screen[i] = BlendTintedPixel(picture[i], screen[i], tint, screenHasAlpha);
}

void BlendColorRow(std::uint32_t* screen, int count, BlendColor color, bool screenHasAlpha) {
  const Laid laid = Lay(color, screenHasAlpha);
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const auto keep = static_cast<short>(laid.keep);
  const auto keepAlpha = static_cast<short>(laid.keepAlpha);
  const __m128i weight = _mm_set_epi16(keepAlpha, keep, keep, keep, keepAlpha, keep, keep, keep);
  const auto add = [&laid](int lane) { return static_cast<short>(laid.add[lane]); };
  const __m128i added = _mm_set_epi16(add(3), add(2), add(1), add(0), add(3), add(2), add(1), add(0));
  for (; i + 4 <= count; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(screen + i);
    const __m128i d = _mm_loadu_si128(at);
    // The kept share and the added colour together stay within 255, so the saturating pack below
    // does not alter them.
    const __m128i low = _mm_add_epi16(DivideBy255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), weight)), added);
    const __m128i high = _mm_add_epi16(DivideBy255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), weight)), added);
    _mm_storeu_si128(at, _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) screen[i] = BlendColorPixel(screen[i], laid);
}

}  // namespace plat
