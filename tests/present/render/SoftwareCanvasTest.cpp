#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/FreshFolder.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/PictureDecoder.h"
#include "platform/present/render/ResizedRows.h"
#include "platform/present/render/SdlCanvas.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr Uint32 kRed = 0xFFE0201Cu;
constexpr Uint32 kBlue = 0xFF1C40E0u;
constexpr Uint32 kLastFrame = 0xFFFF00FFu;  // what the screen held before the frame began

// An opaque picture, red on its left half and blue on its right; and a panel picture whose every
// pixel differs from its neighbours in colour and strength, so that a piece cut or scaled one
// pixel off shows.
const fs::path& Pictures() {
  static const fs::path folder = [] {
    const fs::path made = testing_support::FreshFolder("software-canvas-fixtures");
    fs::create_directories(made / "art" / "test");
    SDL_Surface* split = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect left{0, 0, 100, 200};
    const SDL_Rect right{100, 0, 100, 200};
    SDL_FillRect(split, &left, kRed);
    SDL_FillRect(split, &right, kBlue);
    IMG_SavePNG(split, (made / "art/test/split.png").c_str());
    SDL_FreeSurface(split);
    SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        const Uint32 pixel = SDL_MapRGBA(panel->format, static_cast<Uint8>(x * 5), static_cast<Uint8>(y * 5),
                                         static_cast<Uint8>(255 - x * 3 - y), static_cast<Uint8>(96 + (x * 7 + y * 3) % 160));
        std::memcpy(static_cast<Uint8*>(panel->pixels) + y * panel->pitch + x * 4, &pixel, sizeof pixel);
      }
    }
    IMG_SavePNG(panel, (made / "art/test/panel.png").c_str());
    SDL_FreeSurface(panel);
    // A stage layer: clear rows at the top, then clear water, opaque rock and a see-through band.
    SDL_Surface* layer = SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(layer, nullptr, 0x00000000u);
    const SDL_Rect rock{340, 100, 340, 412};
    const SDL_Rect band{680, 100, 344, 412};
    SDL_FillRect(layer, &rock, 0xFF2A7F8Cu);
    SDL_FillRect(layer, &band, 0x80E0C040u);
    IMG_SavePNG(layer, (made / "art/test/layer.png").c_str());
    SDL_FreeSurface(layer);
    std::error_code ignored;
    fs::create_directory_symlink(fs::path(DRIFTSCALE_BINARY_DIR) / "assets" / "fonts", made / "fonts", ignored);
    return made;
  }();
  return folder;
}

Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4, sizeof pixel);
  return pixel | 0xFF000000u;
}

int ChannelGap(Uint32 a, Uint32 b) {
  int gap = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)));
  }
  return gap;
}

class SoftwareCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(target_.Ready()); }

  // The screen as the frame before left it, drawn on since by something else than the canvas.
  void FillWithLastFrame() {
    SDL_FillRect(target_.surface(), nullptr, kLastFrame);
    canvas_.ForgetScreen();
  }

  plat::OffscreenTarget target_{kWidth, kHeight};
  plat::SdlCanvas canvas_{target_.renderer(), std::make_unique<plat::PictureDecoder>(Pictures()), target_.surface()};
};

plat::ImageDraw Opaque(plat::Rect dest) {
  plat::ImageDraw draw;
  draw.picture = "art/test/split";
  draw.dest = dest;
  return draw;
}

// The clear is left to the end of the opaque pictures that cover the screen from top to bottom;
// the columns they leave, and every frame that starts otherwise, show the background, and nothing
// of the frame before is left anywhere.
TEST_F(SoftwareCanvasTest, WhatTheCoveringPicturesLeaveIsClearedAndNothingOfTheLastFrameStays) {
  const plat::Color green{0.0f, 1.0f, 0.0f, 1.0f};
  const Uint32 background = 0xFF00FF00u;
  struct Case {
    const char* what;
    std::vector<plat::Rect> opaque;
    int column;  // where to look, at the middle row
    Uint32 expected;
  };
  const std::vector<Case> cases{
      {"nothing drawn", {}, 320, background},
      {"one picture over the whole screen", {{-0.5f, -3.0f, 641.0f, 364.0f}}, 639, kBlue},
      {"two tiles side by side", {{-20.0f, 0.0f, 350.0f, 360.0f}, {330.0f, 0.0f, 330.0f, 360.0f}}, 329, kBlue},
      {"two tiles with a gap between", {{0.0f, 0.0f, 300.0f, 360.0f}, {340.0f, 0.0f, 300.0f, 360.0f}}, 320, background},
      {"a tile short of the top", {{0.0f, 10.0f, 640.0f, 350.0f}}, 400, kBlue},
      {"a tile short of the right edge", {{0.0f, 0.0f, 600.0f, 360.0f}}, 620, background},
  };
  for (const Case& c : cases) {
    for (int frame = 0; frame < 4; ++frame) {  // the first frames scale, the later ones draw a copy
      FillWithLastFrame();
      canvas_.BeginFrame(green);
      for (const plat::Rect& dest : c.opaque) canvas_.DrawImage(Opaque(dest));
      canvas_.EndFrame();
      const SDL_Surface& screen = *target_.surface();
      EXPECT_EQ(PixelAt(screen, c.column, kHeight / 2), c.expected) << c.what << ", frame " << frame;
      int stale = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) stale += PixelAt(screen, x, y) == kLastFrame ? 1 : 0;
      }
      EXPECT_EQ(stale, 0) << c.what << ", frame " << frame;
    }
  }
}

// A text drawn before the backdrop lies under it, on a cleared screen: anything drawn first that
// is not a covering picture clears the whole screen first.
TEST_F(SoftwareCanvasTest, ATextDrawnFirstClearsTheScreenBeforeIt) {
  FillWithLastFrame();
  canvas_.BeginFrame({0.0f, 1.0f, 0.0f, 1.0f});
  plat::TextDraw text;
  text.text = "Hall";
  canvas_.DrawText(text);
  canvas_.DrawImage(Opaque({0.0f, 0.0f, 640.0f, 200.0f}));
  canvas_.EndFrame();
  EXPECT_EQ(PixelAt(*target_.surface(), 320, 300), 0xFF00FF00u);
}

// The reference: the piece scaled by the renderer itself, nearest pixel, onto the same ground.
void DrawScaledByTheRenderer(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect& source,
                             const SDL_FRect& dest, plat::Color tint) {
  const auto channel = [](float share) { return static_cast<Uint8>(std::lround(share * 255.0f)); };
  SDL_SetTextureColorMod(picture, channel(tint.r), channel(tint.g), channel(tint.b));
  SDL_SetTextureAlphaMod(picture, channel(tint.a));
  SDL_RenderCopyF(renderer, picture, &source, &dest);
}

// A piece of a panel picture (a 9-slice panel's corner, edge or middle) drawn at another size
// than its own comes from a copy made at that size: it looks as the renderer's own scaling made
// it, frame after frame, and a panel resized or recoloured is drawn at its new size and colour.
TEST_F(SoftwareCanvasTest, APanelsPiecesDrawnFromCopiesLookScaledAndFollowTheirSizeAndColour) {
  SDL_Surface* file = IMG_Load((Pictures() / "art/test/panel.png").c_str());
  ASSERT_NE(file, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* reference = SDL_CreateTextureFromSurface(target_.renderer(), argb);
  SDL_SetTextureBlendMode(reference, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(reference, SDL_ScaleModeNearest);
  struct Look {
    const char* what;
    plat::Rect source;  // shares of the picture
    plat::Rect dest;
    plat::Color tint;
  };
  const std::vector<Look> looks{
      {"a corner drawn larger", {0.0f, 0.0f, 16.0f / 48.0f, 16.0f / 48.0f}, {40.0f, 30.0f, 37.0f, 37.0f}, {}},
      {"the opposite corner at the same size", {2.0f / 3.0f, 2.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f}, {40.0f, 30.0f, 37.0f, 37.0f}, {}},
      {"the middle stretched", {16.0f / 48.0f, 16.0f / 48.0f, 16.0f / 48.0f, 16.0f / 48.0f}, {40.0f, 30.0f, 213.0f, 91.0f}, {}},
      {"the middle resized", {16.0f / 48.0f, 16.0f / 48.0f, 16.0f / 48.0f, 16.0f / 48.0f}, {40.0f, 30.0f, 150.0f, 120.0f}, {}},
      {"the middle recoloured", {16.0f / 48.0f, 16.0f / 48.0f, 16.0f / 48.0f, 16.0f / 48.0f}, {40.0f, 30.0f, 150.0f, 120.0f},
       {1.0f, 0.6f, 0.2f, 0.8f}},
      {"an edge drawn smaller", {1.0f / 3.0f, 0.0f, 1.0f / 3.0f, 1.0f / 3.0f}, {300.0f, 30.0f, 11.0f, 9.0f}, {}},
  };
  std::vector<Uint32> expected(static_cast<std::size_t>(kWidth) * kHeight);
  for (const Look& look : looks) {
    const SDL_Rect source{static_cast<int>(look.source.x * 48.0f + 0.5f), static_cast<int>(look.source.y * 48.0f + 0.5f),
                          static_cast<int>(look.source.w * 48.0f + 0.5f), static_cast<int>(look.source.h * 48.0f + 0.5f)};
    SDL_FillRect(target_.surface(), nullptr, 0xFF305070u);
    DrawScaledByTheRenderer(target_.renderer(), reference, source, {look.dest.x, look.dest.y, look.dest.w, look.dest.h},
                            look.tint);
    SDL_RenderFlush(target_.renderer());
    canvas_.ForgetScreen();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) expected[static_cast<std::size_t>(y * kWidth + x)] = PixelAt(*target_.surface(), x, y);
    }
    plat::ImageDraw draw;
    draw.picture = "art/test/panel";
    draw.source = look.source;
    draw.dest = look.dest;
    draw.tint = look.tint;
    for (int frame = 0; frame < 5; ++frame) {  // the third draw at a size earns its copy
      canvas_.BeginFrame({0x30 / 255.0f, 0x50 / 255.0f, 0x70 / 255.0f, 1.0f});
      canvas_.DrawImage(draw);
      canvas_.EndFrame();
      int worst = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          worst = std::max(worst, ChannelGap(PixelAt(*target_.surface(), x, y), expected[static_cast<std::size_t>(y * kWidth + x)]));
        }
      }
      EXPECT_LE(worst, 2) << look.what << ", frame " << frame;
    }
  }
  SDL_DestroyTexture(reference);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(file);
}

// A large copy that lets things through is drawn from its parts where the whole copy would have
// been, mirrored or not, at any place between pixels or past the screen's left edge.
TEST_F(SoftwareCanvasTest, ALargeCopyKeptInPartsDrawsAsTheWholeCopyWould) {
  SDL_Surface* file = IMG_Load((Pictures() / "art/test/layer.png").c_str());
  ASSERT_NE(file, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
  const plat::ResizedRows whole = plat::ResizedRows::Make(*argb, {800, 400}, false);
  ASSERT_NE(whole.rows, nullptr);
  SDL_Texture* reference = SDL_CreateTextureFromSurface(target_.renderer(), whole.rows);
  SDL_SetTextureBlendMode(reference, SDL_BLENDMODE_BLEND);
  std::vector<Uint32> expected(static_cast<std::size_t>(kWidth) * kHeight);
  for (const float x : {-133.4f, 0.0f, 20.6f}) {
    for (const bool flipped : {false, true}) {
      SDL_FillRect(target_.surface(), nullptr, 0xFF305070u);
      const SDL_Rect at{static_cast<int>(x), static_cast<int>(-10.0f) + whole.top, 800, whole.count};
      SDL_RenderCopyEx(target_.renderer(), reference, nullptr, &at, 0.0, nullptr, flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
      SDL_RenderFlush(target_.renderer());
      canvas_.ForgetScreen();
      for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) expected[static_cast<std::size_t>(py * kWidth + px)] = PixelAt(*target_.surface(), px, py);
      }
      plat::ImageDraw draw;
      draw.picture = "art/test/layer";
      draw.dest = {x, -10.0f, 800.0f, 400.0f};
      draw.flipX = flipped;
      for (int frame = 0; frame < 4; ++frame) {
        canvas_.BeginFrame({0x30 / 255.0f, 0x50 / 255.0f, 0x70 / 255.0f, 1.0f});
        canvas_.DrawImage(draw);
        canvas_.EndFrame();
      }
      int worst = 0;
      for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
          worst = std::max(worst, ChannelGap(PixelAt(*target_.surface(), px, py), expected[static_cast<std::size_t>(py * kWidth + px)]));
        }
      }
      EXPECT_LE(worst, 1) << "at " << x << (flipped ? ", mirrored" : "");
    }
  }
  SDL_DestroyTexture(reference);
  SDL_FreeSurface(whole.rows);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(file);
}

// One frame of a little of everything the canvas draws straight into the screen: an opaque
// picture, pictures with their own alpha at their size, tinted and resized, across the screen's
// edges and a clip, and see-through fills.
void DrawMixedFrame(plat::SdlCanvas& canvas) {
  canvas.BeginFrame({0x30 / 255.0f, 0x50 / 255.0f, 0x70 / 255.0f, 1.0f});
  canvas.DrawImage(Opaque({-30.4f, 10.7f, 200.0f, 200.0f}));
  plat::ImageDraw panel;
  panel.picture = "art/test/panel";
  for (const plat::Rect dest : {plat::Rect{600.6f, 330.2f, 48.0f, 48.0f}, plat::Rect{-20.0f, -17.5f, 48.0f, 48.0f},
                                plat::Rect{200.0f, 50.0f, 96.0f, 70.0f}}) {
    panel.dest = dest;
    canvas.DrawImage(panel);
  }
  panel.dest = {100.0f, 100.0f, 48.0f, 48.0f};
  panel.tint = {1.0f, 0.5f, 0.25f, 0.7f};
  canvas.DrawImage(panel);
  canvas.FillRect({-10.0f, 150.5f, 700.0f, 60.0f}, {0.2f, 0.5f, 0.8f, 0.45f});
  canvas.SetClip(plat::Rect{110.0f, 20.0f, 300.0f, 150.0f});
  panel.dest = {90.0f, 10.0f, 48.0f, 48.0f};
  panel.tint = {};
  canvas.DrawImage(panel);
  canvas.FillRect({380.0f, 0.0f, 100.0f, 400.0f}, {1.0f, 1.0f, 0.0f, 0.3f});
  canvas.SetClip(std::nullopt);
  canvas.EndFrame();
}

// Drawn straight into the screen's pixels or by SDL's renderer, every frame comes out the same to
// the byte, what lies past the screen's edges and the clip left out alike.
TEST_F(SoftwareCanvasTest, DrawingStraightIntoTheScreenGivesTheBytesTheRendererGives) {
  plat::OffscreenTarget byRenderer{kWidth, kHeight};
  plat::SdlCanvas rendererCanvas{byRenderer.renderer(), std::make_unique<plat::PictureDecoder>(Pictures())};
  for (int frame = 0; frame < 5; ++frame) {  // the third draw of the resized panel earns its copy
    for (plat::OffscreenTarget* target : {&target_, &byRenderer}) SDL_FillRect(target->surface(), nullptr, kLastFrame);
    canvas_.ForgetScreen();
    DrawMixedFrame(canvas_);
    DrawMixedFrame(rendererCanvas);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      const auto* direct = static_cast<const Uint8*>(target_.surface()->pixels) + y * target_.surface()->pitch;
      const auto* reference = static_cast<const Uint8*>(byRenderer.surface()->pixels) + y * byRenderer.surface()->pitch;
      for (int x = 0; x < kWidth * 4; x += 4) differing += std::memcmp(direct + x, reference + x, 4) != 0 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "frame " << frame;
  }
}

// Frame `f` of a menu-like scene where some things move, come, go, turn, fade or change and the
// rest stays: a backdrop, panels at their size, resized, tinted and turned, fills, shapes, a dial,
// texts, and a clipped list, some passing over what stays. The counter shows f % 4 unless told.
void DrawChangingFrame(plat::SdlCanvas& canvas, int f, int counted = -1) {
  const auto step = static_cast<float>(f);
  canvas.BeginFrame({0.1f, 0.2f, 0.3f, 1.0f});
  canvas.DrawImage(Opaque({0.0f, 0.0f, 640.0f, 360.0f}));
  plat::ImageDraw panel;
  panel.picture = "art/test/panel";
  const auto draw = [&](plat::Rect dest, float rotation = 0.0f, plat::Color tint = {}) {
    panel.dest = dest;
    panel.rotation = rotation;
    panel.tint = tint;
    canvas.DrawImage(panel);
  };
  draw({100.0f, 250.0f, 96.0f, 70.0f});                                   // resized, staying
  draw({500.0f, 250.0f, 48.0f, 48.0f}, 30.0f);                            // turned, staying
  draw({20.0f + 37.3f * step, 40.0f, 48.0f, 48.0f});                     // moving right, off the screen
  draw({510.0f, 20.0f * step, 48.0f, 48.0f});                            // moving down over the turned one
  draw({80.0f + 9.5f * step, 270.0f, 30.0f, 30.0f});                     // moving over the resized one, resized
  draw({400.0f, 100.0f, 60.0f, 60.0f}, 10.0f * step);                    // turning
  draw({300.0f, 150.0f, 48.0f, 48.0f}, 0.0f, {1.0f, 1.0f, 1.0f, f < 5 ? 0.7f : 0.4f});  // fading once
  if (f >= 3 && f <= 6) draw({300.0f, 200.0f, 48.0f, 48.0f});            // there for a while
  canvas.FillRect({0.0f, 300.0f, 640.0f, 30.0f}, {0.0f, 0.3f, 0.6f, 0.5f});
  canvas.FillRect({step * 40.0f, 10.0f, 30.5f, 30.0f}, {1.0f, 0.2f, 0.2f, 0.6f});
  const std::array<plat::Vec2, 3> still{{{200.0f, 100.0f}, {260.0f, 160.0f}, {180.0f, 170.0f}}};
  canvas.FillPolygon(still, {0.9f, 0.9f, 0.2f, 0.8f});
  const std::array<plat::Vec2, 4> wave{{{0.0f, 330.0f + step}, {640.0f, 335.0f - step}, {640.0f, 340.0f}, {0.0f, 340.0f}}};
  canvas.FillPolygon(wave, {1.0f, 1.0f, 1.0f, 0.5f});
  panel.dest = {580.0f, 300.0f, 48.0f, 48.0f};
  panel.rotation = 0.0f;
  panel.tint = {};
  canvas.DrawImageRadial(panel, 0.1f + 0.08f * step);
  plat::TextDraw label;
  label.text = "Hall";
  label.position = {20.0f, 200.0f};
  canvas.DrawText(label);
  const std::string counter = "frame " + std::to_string(counted < 0 ? f % 4 : counted);
  label.text = counter;
  label.position = {20.0f, 160.0f};
  label.outline = plat::TextDraw::Outline{{0.0f, 0.0f, 0.0f, 1.0f}, 2.0f};
  canvas.DrawText(label);
  canvas.SetClip(plat::Rect{150.0f, 20.0f, 120.0f, 90.0f});
  draw({140.0f, 30.0f + 6.0f * step, 48.0f, 48.0f});  // a list's row scrolling past the clip's edge
  draw({200.0f, 40.0f, 48.0f, 48.0f});
  canvas.SetClip(std::nullopt);
  if (f == 6 || f == 7) draw({450.0f, 20.0f, 48.0f, 48.0f});  // a note over everything, for a while
  canvas.EndFrame();
}

// The screens of two canvases differ in this many pixels.
int Differing(const SDL_Surface& a, const SDL_Surface& b) {
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    const auto* one = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* other = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < kWidth * 4; x += 4) differing += std::memcmp(one + x, other + x, 4) != 0 ? 1 : 0;
  }
  return differing;
}

// Where the screen keeps what was drawn, a frame is drawn only where it differs from the one
// before; every frame still shows, to the byte, what the same frame drawn whole shows.
TEST_F(SoftwareCanvasTest, FramesDrawnOnlyWhereTheyChangedShowWhatFramesDrawnWhole) {
  plat::OffscreenTarget whole{kWidth, kHeight};
  plat::SdlCanvas wholeCanvas{whole.renderer(), std::make_unique<plat::PictureDecoder>(Pictures())};
  for (int f = 0; f < 14; ++f) {
    const int shown = f < 10 ? f : 9;  // the last frames are all the same
    DrawChangingFrame(canvas_, shown);
    DrawChangingFrame(wholeCanvas, shown);
    EXPECT_EQ(Differing(*target_.surface(), *whole.surface()), 0) << "frame " << f;
  }
  // What changed nothing is not drawn again: a mark in a corner where nothing changes stays
  // through the same frame again and through one where only the counter changed, which did.
  const Uint32 mark = 0xFF00FF00u;
  std::memcpy(static_cast<Uint8*>(target_.surface()->pixels) + 355 * target_.surface()->pitch + 5 * 4, &mark, 4);
  const int counterRow = 175;
  const auto counterPixels = [&] {
    std::vector<Uint32> row;
    for (int x = 20; x < 120; ++x) row.push_back(PixelAt(*target_.surface(), x, counterRow));
    return row;
  };
  const std::vector<Uint32> before = counterPixels();
  for (const int counted : {1, 0}) {  // frame 9's own counter, then another
    DrawChangingFrame(canvas_, 9, counted);
    EXPECT_EQ(PixelAt(*target_.surface(), 5, 355), mark) << "counter " << counted;
  }
  EXPECT_NE(counterPixels(), before);
}

// A picture the renderer resizes as it draws it (before it has a copy at that size) is drawn
// whole where a small picture moves over part of it: cut where the small one was, SDL would scale
// the rest a pixel off.
TEST_F(SoftwareCanvasTest, APictureResizedAsItIsDrawnIsDrawnWholeWhereSomethingMovesOverIt) {
  plat::OffscreenTarget whole{kWidth, kHeight};
  plat::SdlCanvas wholeCanvas{whole.renderer(), std::make_unique<plat::PictureDecoder>(Pictures())};
  for (int f = 0; f < 3; ++f) {  // the third draw at its size makes the big one's copy
    for (plat::SdlCanvas* canvas : {&canvas_, &wholeCanvas}) {
      canvas->BeginFrame({0.1f, 0.2f, 0.3f, 1.0f});
      plat::ImageDraw panel;
      panel.picture = "art/test/panel";
      panel.dest = {100.3f, 50.6f, 173.0f, 139.0f};
      canvas->DrawImage(panel);
      panel.dest = {150.0f + 7.0f * static_cast<float>(f), 90.0f, 48.0f, 48.0f};
      canvas->DrawImage(panel);
      canvas->EndFrame();
    }
    EXPECT_EQ(Differing(*target_.surface(), *whole.surface()), 0) << "frame " << f;
  }
}

// A paused world behind a panel: blurred once, then shown again frame after frame with the
// panel's moving parts over it. Held at the screen's size and drawn only where the panel changed,
// it shows to the byte what the renderer shows stretching the small blur over the screen each frame.
TEST_F(SoftwareCanvasTest, AHeldBlurShowsWhatTheRendererShowsStretchingItEachFrame) {
  plat::OffscreenTarget whole{kWidth, kHeight};
  plat::SdlCanvas wholeCanvas{whole.renderer(), std::make_unique<plat::PictureDecoder>(Pictures())};
  for (int f = 0; f < 6; ++f) {
    for (plat::SdlCanvas* canvas : {&canvas_, &wholeCanvas}) {
      canvas->BeginFrame({0.1f, 0.2f, 0.3f, 1.0f});
      if (f == 0) {
        canvas->DrawImage(Opaque({-30.0f, 0.0f, 400.0f, 360.0f}));
        canvas->BoxBlur(2, 4);
      } else {
        EXPECT_TRUE(canvas->RedrawBlur(2, 4)) << "frame " << f;
      }
      plat::ImageDraw panel;
      panel.picture = "art/test/panel";
      panel.dest = {200.0f + 11.0f * static_cast<float>(f), 120.0f, 48.0f, 48.0f};
      canvas->DrawImage(panel);
      canvas->EndFrame();
    }
    EXPECT_EQ(Differing(*target_.surface(), *whole.surface()), 0) << "frame " << f;
  }
}

}  // namespace
