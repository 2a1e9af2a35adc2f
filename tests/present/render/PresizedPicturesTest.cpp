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
    WriteSplitPng(made / "art/test/backdrop.png", 1200);       // decoded one at a time with others as large
    WriteSplitPng(made / "art/test/backdrop.small.png", 500);  // its bake for smaller screens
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

// A copy not drawn for two seconds of drawn frames is let go; frames that showed the paused
// world's held blur instead of drawing the world do not count, so the world's copies are all
// there when the game goes on.
TEST_F(PresizedPicturesTest, OnlyFramesThatDrewTheWorldAgeACopy) {
  for (const bool worldDrawn : {true, false}) {
    presized_.Clear();
    SDL_Texture* copy = nullptr;
    for (int draw = 0; draw < 3 && copy == nullptr; ++draw) copy = presized_.Find(pictures_, "art/test/large", 300, 150).texture;
    ASSERT_NE(copy, nullptr);
    for (int frame = 0; frame < 600; ++frame) presized_.EndFrame(worldDrawn);
    const bool kept = presized_.Find(pictures_, "art/test/large", 300, 150).texture != nullptr;
    EXPECT_EQ(kept, !worldDrawn) << (worldDrawn ? "ten seconds of drawn frames" : "ten seconds of a paused world");
  }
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

plat::PictureNeed Need(std::string picture, plat::PixelSize whole, bool otherwise = false) {
  plat::PictureNeed need;
  need.picture = std::move(picture);
  need.largest = whole;
  need.whole = {whole};
  need.otherwise = otherwise;
  return need;
}

// Which bake a need is decoded from, and the size the picture reports whichever it is.
TEST(PictureBakes, ANeedTheSmallerBakeCoversIsDecodedFromItAndTheLargestOtherwise) {
  struct Case {
    plat::PixelSize drawn;
    int decodedWidth;
  };
  for (const Case& c : {Case{{500, 500}, 500}, Case{{320, 180}, 500}, Case{{501, 400}, 1200}, Case{{1200, 1200}, 1200}}) {
    plat::PictureDecoder decoder(FixtureFolder());
    const std::vector<plat::PictureNeed> needs{Need("art/test/backdrop", c.drawn)};
    decoder.Start(needs, false);
    auto decoded = decoder.Take("art/test/backdrop");
    ASSERT_NE(decoded.argb, nullptr);
    EXPECT_EQ(decoded.argb->w, c.decodedWidth) << c.drawn.width << "x" << c.drawn.height;
    EXPECT_EQ(decoded.size, (plat::PixelSize{1200, 1200})) << "laid out by its largest bake";
    plat::PictureDecoder::Free(decoded);
  }
  plat::PictureDecoder decoder(FixtureFolder());
  auto onDemand = decoder.Take("art/test/backdrop");
  ASSERT_NE(onDemand.argb, nullptr);
  EXPECT_EQ(onDemand.argb->w, 1200) << "a picture nobody said the size of comes sharp";
  plat::PictureDecoder::Free(onDemand);
}

// The software renderer's copies come with the decoding; a large picture drawn only through them
// is not kept, one also drawn otherwise is.
TEST(PictureBakes, CopiesComeWithTheDecodingAndStandInForALargePictureDrawnOnlyThroughThem) {
  plat::PictureDecoder decoder(FixtureFolder());
  const std::vector<plat::PictureNeed> needs{Need("art/test/large", {300, 150}), Need("art/test/small", {20, 20}),
                                             Need("art/test/backdrop", {700, 700}, true)};
  decoder.Start(needs, true);
  auto large = decoder.Take("art/test/large");
  auto small = decoder.Take("art/test/small");
  auto backdrop = decoder.Take("art/test/backdrop");
  EXPECT_TRUE(large.found);
  EXPECT_EQ(large.argb, nullptr) << "its copy stands in for it";
  ASSERT_EQ(large.copies.size(), 1u);
  SDL_Surface& copy = *large.copies[0].rows;
  EXPECT_EQ(large.copies[0].size, (plat::PixelSize{300, 150}));
  EXPECT_EQ(PixelAt(copy, 40, 75), kRed);
  EXPECT_EQ(PixelAt(copy, 260, 75), kBlue);
  EXPECT_NE(small.argb, nullptr) << "a small picture is kept";
  EXPECT_EQ(small.copies.size(), 1u);
  EXPECT_NE(backdrop.argb, nullptr) << "drawn in part too, the picture itself is drawn";
  for (auto* decoded : {&large, &small, &backdrop}) plat::PictureDecoder::Free(*decoded);
}

// Through the canvas: a preloaded large picture is drawn from the decoder's copy without being
// decoded again, and one from a smaller bake drawn larger (the window grew) loads its largest bake.
TEST_F(PresizedPicturesTest, TheCanvasDrawsFromTheDecodersCopiesAndOutgrowsASmallerBake) {
  plat::SdlCanvas canvas(target_.renderer(), std::make_unique<plat::PictureDecoder>(FixtureFolder()));
  const std::vector<plat::PictureNeed> needs{Need("art/test/large", {300, 150}), Need("art/test/backdrop", {360, 360})};
  canvas.BeginScene(needs);
  canvas.FinishLoading();
  plat::ImageDraw draw;
  draw.picture = "art/test/large";
  draw.dest = {20.0f, 10.0f, 300.0f, 150.0f};
  canvas.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
  canvas.DrawImage(draw);
  SDL_RenderFlush(target_.renderer());
  EXPECT_EQ(PixelAt(*target_.surface(), 60, 80), kRed);
  EXPECT_EQ(PixelAt(*target_.surface(), 280, 80), kBlue);
  canvas.EndFrame();
  EXPECT_EQ(canvas.PictureSize("art/test/large"), (plat::Vec2{600.0f, 600.0f}));

  EXPECT_EQ(canvas.PictureSize("art/test/backdrop"), (plat::Vec2{1200.0f, 1200.0f})) << "laid out by its largest bake";

  plat::PictureCache pictures(target_.renderer(), std::make_unique<plat::PictureDecoder>(FixtureFolder()), false, true,
                              SDL_PIXELFORMAT_ARGB8888);
  pictures.Preload(needs, false);
  pictures.FinishLoading();
  EXPECT_EQ(pictures.Known("art/test/backdrop").pixels.width, 500);
  pictures.Outgrow("art/test/backdrop", {400, 400});
  EXPECT_EQ(pictures.Find("art/test/backdrop").pixels.width, 500) << "still sharp from the smaller bake";
  pictures.Outgrow("art/test/backdrop", {1280, 1280});
  EXPECT_EQ(pictures.Find("art/test/backdrop").pixels.width, 1200);
}

// A scene begins: what only the scenes before drew goes, what it names stays, and a picture let go
// loads again (its size known all along) when it is drawn after all.
TEST_F(PresizedPicturesTest, ANewSceneLetsGoOfThePicturesAndCopiesOnlyTheScenesBeforeDrew) {
  SDL_Texture* smallCopy = presized_.Find(pictures_, "art/test/small", 30, 30, true).texture;
  SDL_Texture* largeCopy = presized_.Find(pictures_, "art/test/large", 300, 150, true).texture;
  ASSERT_NE(smallCopy, nullptr);
  ASSERT_NE(largeCopy, nullptr);
  ASSERT_NE(pictures_.Find("art/test/small").texture, nullptr);
  const std::vector<plat::PictureNeed> next{Need("art/test/large", {300, 150})};
  presized_.BeginScene(next);
  pictures_.BeginScene(next, false);
  pictures_.FinishLoading();

  const auto& small = pictures_.Known("art/test/small");
  EXPECT_EQ(small.texture, nullptr) << "only the scene before drew it";
  EXPECT_EQ(small.width, 40) << "its size is still known";
  EXPECT_NE(pictures_.Known("art/test/large").texture, nullptr) << "the new scene names it";
  EXPECT_EQ(presized_.Find(pictures_, "art/test/large", 300, 150).texture, largeCopy) << "its copy is kept";
  EXPECT_EQ(presized_.Find(pictures_, "art/test/small", 30, 30).texture, nullptr) << "its copy went";
  EXPECT_NE(pictures_.Find("art/test/small").texture, nullptr) << "drawn after all, it loads again";
}

// A large copy that lets things through is kept in parts: none where the picture is clear, the
// opaque ones drawn without blending, one texture for a small copy.
TEST_F(PresizedPicturesTest, ALargeSeeThroughCopyIsKeptInPartsWithoutItsClearRuns) {
  const fs::path folder = testing_support::FreshFolder("presized-parts");
  fs::create_directories(folder / "art" / "test");
  SDL_Surface* layer = SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(layer, nullptr, 0x00000000u);
  const SDL_Rect rock{512, 0, 512, 512};
  SDL_FillRect(layer, &rock, kBlue);
  IMG_SavePNG(layer, (folder / "art/test/layer.png").c_str());
  SDL_FreeSurface(layer);
  plat::PictureCache pictures(target_.renderer(), std::make_unique<plat::PictureDecoder>(folder), false, true,
                              SDL_PIXELFORMAT_ARGB8888);
  const auto large = presized_.Find(pictures, "art/test/layer", 1024, 512, true);
  ASSERT_TRUE(large.Made());
  EXPECT_TRUE(large.inParts);
  EXPECT_EQ(large.texture, nullptr);
  ASSERT_FALSE(large.parts.empty());
  for (const auto& part : large.parts) {
    EXPECT_GE(part.x, 448) << "the clear left half is not held";
    EXPECT_EQ(part.opaque, part.x >= 512) << "at " << part.x;
  }
  const auto small = presized_.Find(pictures, "art/test/layer", 200, 100, true);
  EXPECT_FALSE(small.inParts);
  EXPECT_NE(small.texture, nullptr);
}

// Texts are made anew in each scene: a label drawn over and over in one scene is made once, and
// once more after the next scene begins.
TEST_F(PresizedPicturesTest, ANewSceneMakesItsTextsAnew) {
  plat::SdlCanvas canvas(target_.renderer(), std::make_unique<plat::PictureDecoder>(FixtureFolder()));
  plat::TextDraw text;
  text.text = "Coins 120";
  const auto frames = [&canvas, &text](int count) {
    for (int frame = 0; frame < count; ++frame) {
      canvas.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
      canvas.DrawText(text);
      canvas.EndFrame();
    }
  };
  frames(10);
  EXPECT_EQ(canvas.TextsMade(), 1u);
  canvas.BeginScene({});
  frames(10);
  EXPECT_EQ(canvas.TextsMade(), 2u);
}

TEST_F(PresizedPicturesTest, PreloadedPicturesDecodeWhileTheCallerGoesOnAndAreThenReadyToDraw) {
  std::vector<plat::PictureNeed> needs(1);
  needs[0].picture = "art/test/large";
  pictures_.Preload(needs, false);
  for (int i = 0; i < 5000 && pictures_.Loading(); ++i) SDL_Delay(1);
  ASSERT_FALSE(pictures_.Loading());
  const auto& picture = pictures_.Known("art/test/large");
  EXPECT_NE(picture.texture, nullptr);
  EXPECT_GT(picture.width, 0);
}

// Where no thread can be started (the web page), the pictures are decoded on the caller's
// thread, one each time it looks whether they are loaded, so no frame decodes a whole scene's.
TEST_F(PresizedPicturesTest, WithoutWorkersTheCallerDecodesAPictureEachTimeItLooks) {
  plat::PictureCache pictures(target_.renderer(), std::make_unique<plat::PictureDecoder>(FixtureFolder(), 0), false,
                              true, SDL_PIXELFORMAT_ARGB8888);
  const std::vector<plat::PictureNeed> needs{Need("art/test/large", {300, 150}), Need("art/test/small", {20, 20}),
                                             Need("art/test/backdrop", {1200, 1200})};
  pictures.Preload(needs, false);
  int looks = 1;
  while (pictures.Loading()) ++looks;
  EXPECT_EQ(looks, 3);
  for (const auto& need : needs) EXPECT_NE(pictures.Known(need.picture).texture, nullptr) << need.picture;

  plat::PictureCache waited(target_.renderer(), std::make_unique<plat::PictureDecoder>(FixtureFolder(), 0), false, true,
                            SDL_PIXELFORMAT_ARGB8888);
  waited.Preload(needs, false);
  waited.FinishLoading();
  for (const auto& need : needs) EXPECT_NE(waited.Known(need.picture).texture, nullptr) << need.picture << ", waited for";

  plat::PictureDecoder decoder(FixtureFolder(), 0);
  decoder.Start(needs, false);
  auto taken = decoder.Take("art/test/backdrop");
  EXPECT_NE(taken.argb, nullptr) << "a started picture taken at once";
  plat::PictureDecoder::Free(taken);
}

}  // namespace

namespace {

// A picture clear above its lower quarter (a sea floor) resizes to that band alone, with its
// colours, from either of the layouts a PNG decodes to.
TEST(ResizedRowsTest, OnlyTheShownBandIsResizedInEitherLayout) {
  for (const Uint32 layout : {Uint32{SDL_PIXELFORMAT_ARGB8888}, Uint32{SDL_PIXELFORMAT_ABGR8888}}) {
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 200, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(argb, nullptr, 0x00000000u);
    const SDL_Rect floor{0, 300, 200, 100};
    SDL_FillRect(argb, &floor, kRed);
    SDL_Surface* from = SDL_ConvertSurfaceFormat(argb, layout, 0);
    const plat::ResizedRows band = plat::ResizedRows::Make(*from, {100, 200}, false);
    ASSERT_NE(band.rows, nullptr);
    EXPECT_NEAR(band.top, 150, 1) << SDL_GetPixelFormatName(layout);
    EXPECT_NEAR(band.count, 50, 1);
    EXPECT_EQ(band.rows->h, band.count) << "no clear rows are held";
    EXPECT_EQ(PixelAt(*band.rows, 50, band.count / 2), kRed) << SDL_GetPixelFormatName(layout);
    for (SDL_Surface* surface : {argb, from, band.rows}) SDL_FreeSurface(surface);
  }
}

}  // namespace
