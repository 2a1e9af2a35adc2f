#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/present/render/DirectBlits.h"

namespace {

// Every alpha against a spread of colours: column x has alpha x, row y spreads the channels.
constexpr int kSide = 256;

SDL_Surface* Pictures() {
  SDL_Surface* pictures = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Uint32 pixel = SDL_MapRGBA(pictures->format, static_cast<Uint8>(y), static_cast<Uint8>(255 - y),
                                       static_cast<Uint8>((x * 7 + y * 3) % 256), static_cast<Uint8>(x));
      std::memcpy(static_cast<Uint8*>(pictures->pixels) + y * pictures->pitch + x * 4, &pixel, sizeof pixel);
    }
  }
  return pictures;
}

// A screen whose every row holds every value in each channel, in different orders, alpha too.
SDL_Surface* Screen(Uint32 format) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const auto value = [&](int k) { return static_cast<Uint32>((x * k + y) % 256); };
      const Uint32 pixel = value(1) | value(3) << 8 | value(5) << 16 | value(9) << 24;
      std::memcpy(static_cast<Uint8*>(screen->pixels) + y * screen->pitch + x * 4, &pixel, sizeof pixel);
    }
  }
  return screen;
}

std::vector<Uint32> Pixels(const SDL_Surface& surface) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(kSide) * kSide);
  for (int y = 0; y < kSide; ++y) {
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * kSide, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch,
                kSide * 4);
  }
  return pixels;
}

Uint32* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// The first pixel where two screens differ, "" when none does.
std::string FirstDifference(const std::vector<Uint32>& sdl, const std::vector<Uint32>& direct) {
  for (std::size_t i = 0; i < sdl.size(); ++i) {
    if (sdl[i] != direct[i]) {
      char told[96];
      std::snprintf(told, sizeof told, "at x %zu, y %zu: SDL %08X, direct %08X", i % kSide, i / kSide, sdl[i], direct[i]);
      return told;
    }
  }
  return "";
}

struct Way {
  const char* what;
  Uint32 screenFormat;
  plat::BlendColor tint;  // white and opaque: the picture as it is
};

const std::vector<Way>& Ways() {
  static const std::vector<Way> ways{
      {"as it is, onto a screen without alpha", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 255}},
      {"as it is, onto a screen with alpha", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}},
      {"faded, onto a screen without alpha", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 128}},
      {"faded, onto a screen with alpha", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 77}},
      {"coloured, onto a screen without alpha", SDL_PIXELFORMAT_RGB888, {200, 100, 50, 255}},
      {"coloured and faded, onto a screen with alpha", SDL_PIXELFORMAT_ARGB8888, {17, 240, 99, 200}},
      {"all but gone", SDL_PIXELFORMAT_RGB888, {255, 255, 255, 1}},
  };
  return ways;
}

bool Tinted(plat::BlendColor tint) { return (tint.r & tint.g & tint.b & tint.a) != 255; }

// A picture drawn over the screen, every alpha and colour against every screen value, gives the
// bytes SDL's own blitter gives (its MMX one as it is, its general one tinted).
TEST(DirectBlitsTest, APictureBlendedOverTheScreenGivesSdlsBytes) {
  if (!plat::DirectBlitsMatchSdl()) GTEST_SKIP() << "the canvas leaves blending to SDL here";
  SDL_Surface* pictures = Pictures();
  for (const Way& way : Ways()) {
    SDL_Surface* bySdl = Screen(way.screenFormat);
    SDL_Surface* direct = Screen(way.screenFormat);
    SDL_SetSurfaceBlendMode(pictures, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(pictures, way.tint.r, way.tint.g, way.tint.b);
    SDL_SetSurfaceAlphaMod(pictures, way.tint.a);
    ASSERT_EQ(SDL_BlitSurface(pictures, nullptr, bySdl, nullptr), 0);
    for (int y = 0; y < kSide; ++y) {
      // Each row in two runs, a few pixels and the rest: runs of any length and start.
      const int split = y % 7 + 1;
      for (const auto& [first, count] : {std::pair{0, split}, std::pair{split, kSide - split}}) {
        const Uint32* from = Row(*pictures, y) + first;
        Uint32* into = Row(*direct, y) + first;
        if (Tinted(way.tint)) {
          plat::BlendTintedRow(from, into, count, way.tint, way.screenFormat == SDL_PIXELFORMAT_ARGB8888);
        } else {
          plat::BlendPictureRow(from, into, count);
        }
      }
    }
    EXPECT_EQ(FirstDifference(Pixels(*bySdl), Pixels(*direct)), "") << way.what;
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(direct);
  }
  SDL_FreeSurface(pictures);
}

// A see-through colour laid over the screen, at every alpha over every screen value, gives the
// bytes of SDL's software renderer's blended fill; rows of odd lengths too.
TEST(DirectBlitsTest, ASeeThroughColourOverTheScreenGivesSdlsBytes) {
  const std::vector<plat::BlendColor> colours{{0x2A, 0x7F, 0xC8, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}, {13, 200, 77, 0}};
  for (const Uint32 format : {Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_ARGB8888}}) {
    for (const plat::BlendColor colour : colours) {
      SDL_Surface* bySdl = Screen(format);
      SDL_Surface* direct = Screen(format);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
      ASSERT_NE(renderer, nullptr);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      for (int y = 0; y < kSide; ++y) {  // row y takes alpha y
        const int length = kSide - y % 7;
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, static_cast<Uint8>(y));
        const SDL_Rect row{0, y, length, 1};
        SDL_RenderFillRect(renderer, &row);
        plat::BlendColorRow(Row(*direct, y), length, {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(y)},
                            format == SDL_PIXELFORMAT_ARGB8888);
      }
      SDL_RenderFlush(renderer);
      EXPECT_EQ(FirstDifference(Pixels(*bySdl), Pixels(*direct)), "")
          << SDL_GetPixelFormatName(format) << ", colour " << int{colour.r} << " " << int{colour.g} << " " << int{colour.b};
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(bySdl);
      SDL_FreeSurface(direct);
    }
  }
}

}  // namespace
