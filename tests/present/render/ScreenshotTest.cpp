/*
 * Draws real scenes through SDL into memory, saves them as PNG files and compares single pixels
 * with known colours. Solid fixture pictures go in through sprites and overlays; Shoot requests a
 * capture and runs the frame that writes it, Picture loads the file and Near compares a pixel. The
 * camera's view puts world (0, 0) at pixel (640, 360) with 72 pixels to a unit and y pointing up,
 * and the expected positions follow from that. Other tests use the picture decoder directly or run
 * the built program as a separate process.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/Overlay.h"
#include "platform/present/render/PictureDecoder.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SdlCanvas.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/render/WaterSurface.h"
#include "support/FreshFolder.h"
#include "support/LogCapture.h"
#include "support/RunProgram.h"
#include "support/SceneHarness.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r;
  int g;
  int b;
};

// The surface format has an alpha channel and the fill writes it as given, so alpha 128 reaches
// the file as a half see-through picture.
void WriteSolidPng(const fs::path& file, int side, Rgb color, Uint8 alpha = 255) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g),
                                             static_cast<Uint8>(color.b), alpha));
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
}

// Solid pictures of known colours, and the game's fonts beside them.
const fs::path& FixtureFolder() {
  // Built on the first call and shared by the later ones in this process. Screenshots are written
  // here too, so their names must not clash with the fixtures.
  static const fs::path folder = [] {
    const fs::path made = testing_support::FreshFolder("render-fixtures");
    fs::create_directories(made / "art" / "test");
    WriteSolidPng(made / "art/test/backdrop.png", 64, {20, 120, 200});
    WriteSolidPng(made / "art/test/block.png", 100, {230, 40, 30});
    WriteSolidPng(made / "art/test/white.png", 16, {255, 255, 255});
    WriteSolidPng(made / "art/test/glass.png", 8, {255, 255, 255}, 128);
    fs::create_directory_symlink(fs::path(DRIFTSCALE_BINARY_DIR) / "assets" / "fonts", made / "fonts");
    return made;
  }();
  return folder;
}

// Owns one decoded file, converted to ARGB8888 whatever the file's format was, so At can rely on a
// single layout. Copying is off because two owners would free the same surface. After a failed
// load the surface is null: check Loaded() before asking for sizes or pixels.
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  Rgb At(int x, int y) const {
    // pitch is the length of a row in bytes and may be more than width times 4, so rows are
    // stepped by it. x and y aren't checked against the size.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    // The pixel reads as 0xAARRGGBB: 0xFF1478C8 gives 20, 120, 200, and the alpha is dropped.
    return {static_cast<int>((pixel >> 16) & 0xFFu), static_cast<int>((pixel >> 8) & 0xFFu), static_cast<int>(pixel & 0xFFu)};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

::testing::AssertionResult Near(const Picture& picture, int x, int y, Rgb expected) {
  const Rgb seen = picture.At(x, y);
  // Allows 2 steps per channel for rounding in scaling and blending: where 20 is expected, 22
  // passes and 23 fails.
  if (std::abs(seen.r - expected.r) <= 2 && std::abs(seen.g - expected.g) <= 2 && std::abs(seen.b - expected.b) <= 2) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "at " << x << "," << y << " seen " << seen.r << "," << seen.g << ","
                                       << seen.b << " expected " << expected.r << "," << expected.g << ","
                                       << expected.b;
}

// Draws scenes with SDL's software renderer into memory: no display, no audio device.
class ScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  void SetUp() override {
    ASSERT_TRUE(target_.Ready());
    renderer().SetCanvas(std::make_unique<plat::SdlCanvas>(target_, FixtureFolder()));
  }
  // The canvas was built on target_, which is declared after harness_ and so destroyed before it.
  // Dropping the canvas here keeps it from outliving its target.
  void TearDown() override { renderer().SetCanvas(nullptr); }

  plat::Engine& engine() { return harness_.engine(); }
  plat::Renderer& renderer() { return engine().System<plat::Renderer>(); }

  plat::GameObject& AddCamera() {
    auto& object = engine().CreateObject("camera");
    // An opaque black background makes every uncovered pixel exactly 0, 0, 0.
    object.AddComponent<plat::Camera>().background = {0.0f, 0.0f, 0.0f, 1.0f};
    return object;
  }

  // Leaving size at zero draws the picture at its own size: 100 pixels make one world unit.
  plat::SpriteRenderer& AddSprite(const std::string& picture, plat::Vec3 position, plat::Vec2 size = {}) {
    auto& object = engine().CreateObject(picture);
    object.transform().position = position;
    auto& sprite = object.AddComponent<plat::SpriteRenderer>();
    sprite.picture = picture;
    sprite.size = size;
    return sprite;
  }

  // Removes an older file first, so a capture that fails can't pass on a stale picture. The
  // request must come before the frame, which does the writing; a failure shows only when the
  // caller checks Loaded().
  fs::path Shoot(const std::string& name) {
    const fs::path file = FixtureFolder() / (name + ".png");
    fs::remove(file);
    renderer().capture().Request(file);
    harness_.Frames(1);
    return file;
  }

  testing_support::SceneHarness harness_;
  plat::OffscreenTarget target_{1280, 720};
};

// The square spans x 1000 to 1100 and y 400 to 500, centre (1050, 450). A sweep of 0.25 fills only
// its upper right quarter, so (1075, 425) is red while (1025, 425) and (1075, 475) show the
// backdrop.
class RadialAndRect : public plat::Overlay {
 public:
  void DrawOverlay(plat::Canvas& canvas) override {
    plat::ImageDraw quarter;
    quarter.picture = "art/test/block";
    quarter.dest = {1000.0f, 400.0f, 100.0f, 100.0f};
    canvas.DrawImageRadial(quarter, 0.25f);
  }
};

TEST_F(ScreenshotTest, DrawsTheSceneInItsColoursAtTheirPlaces) {
  const testing_support::LogCapture log;
  AddCamera();
  // 30 by 12 units is more than the view of about 17.8 by 10, so the backdrop reaches every
  // corner.
  AddSprite("art/test/backdrop", {0.0f, 0.0f, 0.0f}, {30.0f, 12.0f});
  AddSprite("art/test/block", {3.0f, 2.0f, 0.0f}).order = 1;  // 100 pixels: one unit, 72 pixels on screen
  auto& green = AddSprite("art/test/block", {-3.0f, -2.0f, 0.0f});
  green.order = 1;
  // The tint multiplies each channel: 230, 40, 30 times 0, 1, 0 gives the 0, 40, 0 expected below.
  green.color = {0.0f, 1.0f, 0.0f, 1.0f};
  // Has no file on disk. It sits over the centre, where the backdrop must still show.
  AddSprite("art/test/nothing", {0.0f, 0.0f, 0.0f}).order = 2;
  auto& waterObject = engine().CreateObject("water");
  waterObject.transform().position = {0.0f, -4.0f, 0.0f};
  auto& water = waterObject.AddComponent<plat::WaterSurface>();
  water.order = 3;
  water.depth = 2.0f;
  // No swell keeps the surface flat and its pixel row predictable: y = -4 lands at 360 + 4 * 72 =
  // 648, so 640 is above the water, 650 on the crest line and 700 in the body.
  water.swell = 0.0f;
  water.color = {1.0f, 1.0f, 1.0f, 1.0f};
  water.crestColor = {0.0f, 0.0f, 1.0f, 1.0f};
  RadialAndRect overlay;
  renderer().AddOverlay(overlay, 0);

  // One frame more than the shot needs, so the missing picture is drawn at least twice and the
  // single log line means something.
  harness_.Frames(1);
  const Picture shot(Shoot("colours"));
  // Taken out before the ASSERTs, which may leave the test early and destroy the overlay while it
  // is still registered.
  renderer().RemoveOverlay(overlay);
  ASSERT_TRUE(shot.Loaded());
  ASSERT_EQ(shot.Width(), 1280);
  ASSERT_EQ(shot.Height(), 720);

  const Rgb backdrop{20, 120, 200};
  const Rgb red{230, 40, 30};
  EXPECT_TRUE(Near(shot, 640, 360, backdrop));
  EXPECT_TRUE(Near(shot, 3, 3, backdrop));
  EXPECT_TRUE(Near(shot, 856, 216, red));           // world (3, 2)
  // The block is 72 pixels wide, so 36 to each side of its centre: 33 away is inside, 40 away is
  // outside.
  EXPECT_TRUE(Near(shot, 856 - 33, 216 + 33, red));  // still inside its 72 pixels
  EXPECT_TRUE(Near(shot, 856 - 40, 216, backdrop));
  EXPECT_TRUE(Near(shot, 424, 504, {0, 40, 0})) << "tinted green";  // world (-3, -2)
  EXPECT_TRUE(Near(shot, 100, 700, {255, 255, 255})) << "the water's body";
  EXPECT_TRUE(Near(shot, 100, 650, {0, 0, 255})) << "the water's crest line";
  EXPECT_TRUE(Near(shot, 100, 640, backdrop)) << "above the water";
  EXPECT_TRUE(Near(shot, 1075, 425, red)) << "the first quarter of the clock sweep";
  EXPECT_TRUE(Near(shot, 1025, 425, backdrop));
  EXPECT_TRUE(Near(shot, 1075, 475, backdrop));

  int missing = 0;
  for (const auto& line : log.Lines()) missing += line == "missing picture art/test/nothing" ? 1 : 0;
  EXPECT_EQ(missing, 1) << "logged once, however often it is drawn";
}

// Draws a hard-edged rectangle and a text, and keeps the measured text size for the test to check
// after the frame, when the canvas is no longer at hand.
class SharpControls : public plat::Overlay {
 public:
  void DrawOverlay(plat::Canvas& canvas) override {
    canvas.FillRect({100.0f, 100.0f, 20.0f, 20.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    plat::TextDraw text;
    text.text = "Driftscale";
    text.position = {700.0f, 500.0f};
    text.size = 40.0f;
    canvas.DrawText(text);
    measured = canvas.MeasureText(text.text, text.size, false);
  }
  plat::Vec2 measured{};
};

TEST_F(ScreenshotTest, BlurSoftensTheWorldAndLeavesTheControlsSharp) {
  auto& blur = AddCamera().AddComponent<plat::BoxBlurEffect>();
  blur.iterations = 3;
  blur.downsample = 1;
  // Centred at -10 and 20 wide, it ends exactly at x = 0, which is pixel column 640.
  AddSprite("art/test/white", {-10.0f, 0.0f, 0.0f}, {20.0f, 12.0f});  // white left of x = 0, black right
  SharpControls controls;
  renderer().AddOverlay(controls, 0);
  const Picture shot(Shoot("blurred"));
  renderer().RemoveOverlay(controls);
  ASSERT_TRUE(shot.Loaded());

  EXPECT_TRUE(Near(shot, 300, 360, {255, 255, 255}));
  EXPECT_TRUE(Near(shot, 1000, 200, {0, 0, 0}));
  const Rgb edge = shot.At(640, 360);
  // An unblurred edge would read 0 or 255 here; a value well between them shows that both sides
  // were mixed.
  EXPECT_GT(edge.r, 40);
  EXPECT_LT(edge.r, 215) << "the edge between white and black is soft";
  EXPECT_TRUE(Near(shot, 110, 110, {0, 255, 0}));
  // Three pixels left of the green rectangle. Had the blur run after the overlays, green would
  // have bled into this white.
  EXPECT_TRUE(Near(shot, 97, 110, {255, 255, 255})) << "the control's edge is not smeared";

  int lit = 0;
  // Counts bright pixels in the box around the text instead of probing one, because where the
  // strokes fall depends on the font.
  for (int y = 500; y < 560; ++y) {
    for (int x = 700; x < 1000; ++x) lit += shot.At(x, y).r > 128 ? 1 : 0;
  }
  EXPECT_GT(lit, 200) << "the text was drawn";
  EXPECT_GT(controls.measured.x, 100.0f);
  EXPECT_GT(controls.measured.y, 40.0f);
}

// Behind a blur that says the world is still, later frames show the first blurred picture: even a
// sprite moved against that promise stays where it was blurred, until a world object comes.
TEST_F(ScreenshotTest, AStillWorldIsBlurredOnceAndShownAgainUntilAWorldObjectComes) {
  auto& blur = AddCamera().AddComponent<plat::BoxBlurEffect>();
  blur.iterations = 3;
  blur.downsample = 1;
  blur.stillWorld = true;
  auto& white = AddSprite("art/test/white", {-10.0f, 0.0f, 0.0f}, {20.0f, 12.0f});
  const Picture first(Shoot("still-first"));
  // The sprite now spans 0 to 20 instead of -20 to 0, so a fresh blur would swap black and white
  // at both probes.
  white.gameObject().transform().position.x = 10.0f;  // now white right of x = 0
  const Picture held(Shoot("still-held"));
  // Placed at the top edge of the view, far from the probes at row 360: only its arrival matters,
  // not its colour.
  AddSprite("art/test/block", {0.0f, 5.0f, 0.0f});
  const Picture anew(Shoot("still-anew"));
  ASSERT_TRUE(first.Loaded() && held.Loaded() && anew.Loaded());

  for (const auto* shot : {&first, &held}) {
    EXPECT_TRUE(Near(*shot, 300, 360, {255, 255, 255}));
    EXPECT_TRUE(Near(*shot, 1000, 360, {0, 0, 0}));
  }
  // The new object forces a new blur, and with it the move made earlier finally shows.
  EXPECT_TRUE(Near(anew, 300, 360, {0, 0, 0}));
  EXPECT_TRUE(Near(anew, 1000, 360, {255, 255, 255}));
}

TEST(PictureDecoder, GivesPicturesDecodedAheadOrOnDemandAndTellsWhichAreOpaque) {
  plat::PictureDecoder decoder(FixtureFolder());
  std::vector<plat::PictureNeed> ahead(3);
  ahead[0].picture = "art/test/block";
  ahead[1].picture = "art/test/glass";
  ahead[2].picture = "art/test/nothing";
  // The third picture has no file. Starting it must not spoil the other two, and taking it later
  // gives a null surface.
  decoder.Start(ahead, false);
  const auto block = decoder.Take("art/test/block");
  const auto glass = decoder.Take("art/test/glass");
  const auto later = decoder.Take("art/test/white");  // never started: decoded on the spot
  ASSERT_NE(block.argb, nullptr);
  ASSERT_NE(glass.argb, nullptr);
  ASSERT_NE(later.argb, nullptr);
  EXPECT_EQ(block.argb->w, 100);
  EXPECT_EQ(later.argb->w, 16);
  EXPECT_TRUE(block.opaque);
  EXPECT_FALSE(glass.opaque) << "a see-through picture must be blended";
  EXPECT_EQ(decoder.Take("art/test/nothing").argb, nullptr);
  // Surfaces that were taken belong to the caller, who has to free them.
  for (SDL_Surface* surface : {block.argb, glass.argb, later.argb}) SDL_FreeSurface(surface);
}

// Runs the built program for 30 frames, with its data folder in the test's own fresh folder.
TEST(HeadlessScreenshot, TheProgramWritesTheLastFrameWithoutADisplay) {
  const fs::path folder = testing_support::FreshFolder("shot");
  const fs::path file = folder / "frame.png";
  const auto result = testing_support::RunProgram(
      testing_support::BuiltProgram("driftscale"),
      {"--headless", "--frames", "30", "--screenshot", file.string(), "--data-dir", folder.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Picture shot(file);
  ASSERT_TRUE(shot.Loaded());
  EXPECT_EQ(shot.Width(), 1280);
  EXPECT_EQ(shot.Height(), 720);
  std::set<int> colours;
  // Every 16th pixel each way is enough: 80 by 45 samples.
  for (int y = 0; y < shot.Height(); y += 16) {
    for (int x = 0; x < shot.Width(); x += 16) {
      const Rgb seen = shot.At(x, y);
      // Packs the three channels into one number so that the set counts distinct colours.
      colours.insert(seen.r << 16 | seen.g << 8 | seen.b);
    }
  }
  EXPECT_GT(colours.size(), 8u) << "the picture is not blank";
}

// A disk that fills up during the write (here a limit on the size of the files the game may write,
// 4 KiB: a new save of about 3 KiB fits, a screenshot does not, not even the all-black first frame a
// window shows before its fade-in, about 5 KiB) once left a cut-off picture and a run that counted as
// a success. Headless and in a window alike: exit 3 with the message, and no cut-off file.
TEST(HeadlessScreenshot, AWriteThatFailsIsExitThreeAndLeavesNoCutOffFile) {
  const fs::path folder = testing_support::FreshFolder("shot-full");
  const fs::path file = folder / "frame.png";
  // The dummy drivers let the run without --headless open its window and sound with no real
  // devices.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const bool headless : {true, false}) {
    // The shell takes the first argument after the script as $0 and the rest as $@, so exec
    // replaces it with the program and its arguments. Ignoring XFSZ carries over exec: passing the
    // limit then makes a write fail with an error instead of killing the process. The limit counts
    // blocks of 512 bytes, so 8 of them make the 4 KiB.
    std::vector<std::string> arguments{"-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"",
                                       testing_support::BuiltProgram("driftscale"), "--frames", "3", "--screenshot",
                                       file.string(), "--data-dir", folder.string()};
    if (headless) arguments.push_back("--headless");
    const auto result = testing_support::RunProgram("/bin/sh", arguments);
    EXPECT_EQ(result.exitCode, 3) << (headless ? "headless: " : "window: ") << result.err;
    EXPECT_NE(result.err.find("could not write the screenshot " + file.string()), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(file)) << "a cut-off picture was left";
    // Looks for the name anywhere in a file name, so a leftover such as "frame.png.tmp" fails the
    // test too.
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_EQ(entry.path().filename().string().find("frame.png"), std::string::npos) << entry.path();
    }
  }
}

}  // namespace
