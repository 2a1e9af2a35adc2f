#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "support/FreshFolder.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/PictureCache.h"
#include "platform/present/render/PictureDecoder.h"
#include "platform/present/render/PresizedPictures.h"
#include "platform/present/render/SdlCanvas.h"

namespace {

namespace fs = std::filesystem;

constexpr Uint32 kRed = 0xFFE0201Cu;
constexpr Uint32 kBlue = 0xFF1C40E0u;

// A picture red on its left half and blue on its right, `side` pixels square.
void WriteSplitPng(const fs::path& file, int side) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect left{0, 0, side / 2, side};
  SDL_Rect right{side / 2, 0, side - side / 2, side};
  SDL_FillRect(surface, &left, kRed);
  SDL_FillRect(surface, &right, kBlue);
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
}

const fs::path& FixtureFolder() {
  static const fs::path folder = [] {
    const fs::path made = testing_support::FreshFolder("presized-fixtures");
    fs::create_directories(made / "art" / "test");
    WriteSplitPng(made / "art/test/large.png", 600);  // large: let go once a copy stands in
    WriteSplitPng(made / "art/test/small.png", 40);
    std::error_code ignored;
    fs::create_directory_symlink(fs::path(DRIFTSCALE_BINARY_DIR) / "assets" / "fonts", made / "fonts", ignored);
    return made;
  }();
  return folder;
}

Uint32 PixelAt(SDL_Surface& surface, int x, int y) {
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4, sizeof pixel);
  return pixel | 0xFF000000u;
}

// The software renderer's pictures: each held once, as a texture whose pixels the resized copies
// are made from.
class PresizedPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(target_.Ready()); }

  plat::OffscreenTarget target_{640, 360};
  plat::PictureCache pictures_{target_.renderer(), std::make_unique<plat::PictureDecoder>(FixtureFolder()), false, true,
                              SDL_PIXELFORMAT_ARGB8888};
  plat::PresizedPictures presized_{target_.renderer()};
};

TEST_F(PresizedPicturesTest, ACopyMadeFromTheTexturesOwnPixelsShowsThePicture) {
  const auto& picture = pictures_.Find("art/test/large");
  ASSERT_NE(picture.texture, nullptr);
  EXPECT_TRUE(picture.readable);
  SDL_Texture* copy = nullptr;
  for (int draw = 0; draw < 3 && copy == nullptr; ++draw) copy = presized_.Find(pictures_, "art/test/large", 300, 150).texture;
  ASSERT_NE(copy, nullptr) << "a third draw at one size earns a copy";

  SDL_SetRenderDrawColor(target_.renderer(), 0, 0, 0, 255);
  SDL_RenderClear(target_.renderer());
  const SDL_Rect at{0, 0, 300, 150};
  SDL_RenderCopy(target_.renderer(), copy, nullptr, &at);
  SDL_RenderFlush(target_.renderer());
  EXPECT_EQ(PixelAt(*target_.surface(), 40, 75), kRed);
  EXPECT_EQ(PixelAt(*target_.surface(), 260, 75), kBlue);
  EXPECT_EQ(PixelAt(*target_.surface(), 400, 75), 0xFF000000u);
}

TEST_F(PresizedPicturesTest, ALargePictureLetsGoOfItsTextureAndLoadsAgainWhenWanted) {
  ASSERT_NE(pictures_.Find("art/test/large").texture, nullptr);
  pictures_.LetGoOfLarge("art/test/large");
  const auto& known = pictures_.Known("art/test/large");
  EXPECT_EQ(known.texture, nullptr);
  EXPECT_EQ(known.width, 600) << "its size is still known";
  EXPECT_NE(pictures_.Find("art/test/large").texture, nullptr);

  ASSERT_NE(pictures_.Find("art/test/small").texture, nullptr);
  pictures_.LetGoOfLarge("art/test/small");
  EXPECT_NE(pictures_.Known("art/test/small").texture, nullptr) << "a small picture is kept";
}

// Through the canvas: drawn at another size, the large picture comes from its copy and its own
// texture goes; drawn at its own size again, it loads again.
TEST_F(PresizedPicturesTest, TheCanvasDrawsALargePictureFromItsCopyAndAtItsOwnSizeAgainAfterwards) {
  plat::SdlCanvas canvas(target_.renderer(), std::make_unique<plat::PictureDecoder>(FixtureFolder()));
  plat::ImageDraw draw;
  draw.picture = "art/test/large";
  draw.dest = {20.0f, 10.0f, 300.0f, 150.0f};
  for (int frame = 0; frame < 5; ++frame) {
    canvas.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    canvas.DrawImage(draw);
    SDL_RenderFlush(target_.renderer());
    EXPECT_EQ(PixelAt(*target_.surface(), 60, 80), kRed) << "frame " << frame;
    EXPECT_EQ(PixelAt(*target_.surface(), 280, 80), kBlue) << "frame " << frame;
    canvas.EndFrame();
  }
  EXPECT_EQ(canvas.PictureSize("art/test/large"), (plat::Vec2{600.0f, 600.0f}));

  draw.dest = {0.0f, 0.0f, 600.0f, 600.0f};
  canvas.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
  canvas.DrawImage(draw);
  SDL_RenderFlush(target_.renderer());
  EXPECT_EQ(PixelAt(*target_.surface(), 100, 100), kRed);
  EXPECT_EQ(PixelAt(*target_.surface(), 500, 100), kBlue);
  canvas.EndFrame();
}

}  // namespace

namespace {

TEST_F(PresizedPicturesTest, PreloadedPicturesDecodeWhileTheCallerGoesOnAndAreThenReadyToDraw) {
  const std::vector<std::string> names{"art/test/large"};
  pictures_.Preload(names);
  for (int i = 0; i < 5000 && pictures_.Loading(); ++i) SDL_Delay(1);
  ASSERT_FALSE(pictures_.Loading());
  const auto& picture = pictures_.Known("art/test/large");
  EXPECT_NE(picture.texture, nullptr);
  EXPECT_GT(picture.width, 0);
}

}  // namespace
