/*
 * Checks that one press of the share component asks for a single screenshot, waits a second of
 * game time and then hands the picture and message to a single chooser. The base fixture steps an
 * engine frame by frame and reads the outcome from the capture's request count and the recording
 * share sheet. One derived fixture adds a software canvas, so a real PNG lands on disk; the other
 * enters a stage and presses the finish panel's control through pointer input. Presses made while
 * isProcessing is set are expected to be dropped.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/StageTable.h"
#include "platform/device/Device.h"
#include "platform/device/recording/RecordingShareSheet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SdlCanvas.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "services/TakeScreenshotShareFb.h"
#include "support/SceneHarness.h"

namespace {

namespace fs = std::filesystem;
using game::TakeScreenshotShareFb;

// 64 of these frames add up to one second with no rounding, so the frame counts worked out in the
// tests are exact.
constexpr double kFrame = 1.0 / 64.0;  // exact in binary
constexpr const char* kMessage = "Beat my distance!";

class ScreenshotShare : public testing::Test {
 protected:
  ScreenshotShare() : scene_({}, kFrame) {}

  plat::Engine& engine() { return scene_.engine(); }
  plat::Device& Device() { return engine().System<plat::Device>(); }
  plat::ScreenCapture& Capture() { return engine().System<plat::Renderer>().capture(); }
  // A cast to a reference throws std::bad_cast when the device has another kind of share sheet, so
  // a wrong setup ends the test at once.
  plat::RecordingShareSheet& Sheet() { return dynamic_cast<plat::RecordingShareSheet&>(Device().shareSheet()); }
  fs::path PicturePath() { return Device().storage().Path() / "screenshot.png"; }

  TakeScreenshotShareFb& AddShare() {
    auto& share = engine().CreateObject("shareBtn").AddComponent<TakeScreenshotShareFb>();
    share.ShareMessage = kMessage;
    // The component goes through one frame with its message already set before a test presses it.
    scene_.Frames(1);
    return share;
  }

  testing_support::SceneHarness scene_;
};

TEST_F(ScreenshotShare, OnePictureAndOneChooserAfterASecondOfGameTime) {
  TakeScreenshotShareFb& share = AddShare();
  share.Share();
  share.Share();  // a double tap: the second press comes while the first is being prepared
  EXPECT_TRUE(share.isProcessing);
  scene_.Frames(1);
  EXPECT_EQ(Capture().Requested(), 1u);
  EXPECT_EQ(Capture().LastRequest(), PicturePath());
  share.Share();
  // 62 frames, which with the one above make 63: one short of the second, so no chooser may be
  // open. The two frames after that reach 65, just past it.
  scene_.RealSeconds(1.0 - 2 * kFrame);
  EXPECT_TRUE(Sheet().shared.empty());  // the picture is still being written
  scene_.RealSeconds(2 * kFrame);
  ASSERT_EQ(Sheet().shared.size(), 1u);
  EXPECT_EQ(Sheet().shared[0].image, PicturePath());
  EXPECT_EQ(Sheet().shared[0].text, kMessage);
  EXPECT_EQ(Sheet().shared[0].chooserTitle, "Share with #Driftscale and get Coins!");
  // Still 1 after three presses: the two extra ones were dropped, not queued for later.
  EXPECT_EQ(Capture().Requested(), 1u);
  EXPECT_FALSE(share.isProcessing);
}

TEST_F(ScreenshotShare, ALaterPressSharesAgainIntoTheSameFile) {
  TakeScreenshotShareFb& share = AddShare();
  share.Share();
  // 96 frames, well past the one-second wait, so the first share has finished and the next press
  // is accepted.
  scene_.RealSeconds(1.5);
  share.Share();
  scene_.RealSeconds(1.5);
  ASSERT_EQ(Sheet().shared.size(), 2u);
  EXPECT_EQ(Sheet().shared[1].image, Sheet().shared[0].image);
  EXPECT_EQ(Capture().Requested(), 2u);
}

// The wait for the file is on game time: a stopped game holds the chooser back.
TEST_F(ScreenshotShare, AStoppedGameHoldsTheChooserBack) {
  TakeScreenshotShareFb& share = AddShare();
  share.Share();
  // The clock stops before the first frame after the press, so the whole second is still due. The
  // 192 frames stepped here add no game time, and the 64 after the restart cover the wait.
  engine().SetTimeScale(0.0f);
  scene_.RealSeconds(3.0);
  EXPECT_TRUE(Sheet().shared.empty());
  engine().SetTimeScale(1.0f);
  scene_.RealSeconds(1.0);
  EXPECT_EQ(Sheet().shared.size(), 1u);
}

TEST_F(ScreenshotShare, AFileNameThatWouldLeaveTheStorageFolderSharesNothing) {
  TakeScreenshotShareFb& share = AddShare();
  // The name is turned down before any capture is requested, and isProcessing must end up false,
  // or the control would ignore later presses.
  share.ScreenshotName = "../screenshot.png";
  share.Share();
  scene_.RealSeconds(1.5);
  EXPECT_EQ(Capture().Requested(), 0u);
  EXPECT_TRUE(Sheet().shared.empty());
  EXPECT_FALSE(share.isProcessing);
}

// Drawn with SDL's software renderer into memory, so the picture is really written.
class DrawnScreenshotShare : public ScreenshotShare {
 protected:
  // Set before the suite's first test, because SDL reads the driver's name when its video starts;
  // the dummy driver needs no display.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void SetUp() override {
    ASSERT_TRUE(target_.Ready());
    engine().System<plat::Renderer>().SetCanvas(std::make_unique<plat::SdlCanvas>(target_));
  }
  // target_ belongs to this derived fixture and is destroyed before the base's engine, so the
  // canvas made from it leaves the renderer while the target still exists.
  void TearDown() override { engine().System<plat::Renderer>().SetCanvas(nullptr); }

  plat::OffscreenTarget target_{1280, 720};
};

TEST_F(DrawnScreenshotShare, ThePictureOfTheScreenIsInTheStorageFolderBeforeTheChooserOpens) {
  engine().CreateObject("camera").AddComponent<plat::Camera>().background = {1.0f, 0.0f, 0.0f, 1.0f};
  TakeScreenshotShareFb& share = AddShare();
  share.Share();
  // Two frames are 1/32 s, so the file has to exist long before the chooser is due.
  scene_.Frames(2);
  ASSERT_TRUE(fs::is_regular_file(PicturePath()));
  EXPECT_TRUE(Sheet().shared.empty());
  scene_.RealSeconds(1.0);
  ASSERT_EQ(Sheet().shared.size(), 1u);
  EXPECT_EQ(Sheet().shared[0].image, PicturePath());

  SDL_Surface* loaded = IMG_Load(PicturePath().c_str());
  ASSERT_NE(loaded, nullptr);
  // Fixes the layout at four bytes a pixel, which the offset below relies on, whatever format the
  // PNG was loaded in.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  // Rows are pitch bytes apart, which may be more than width times 4. For 1280x720 this is row
  // 360, column 640, or 360 * pitch + 2560 bytes in.
  const auto* centre = static_cast<const Uint8*>(picture->pixels) + (picture->h / 2) * picture->pitch + (picture->w / 2) * 4;
  Uint32 pixel = 0;
  std::memcpy(&pixel, centre, sizeof pixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, picture->format, &r, &g, &b);
  EXPECT_EQ(r, 255);  // the red the camera showed
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);
  SDL_FreeSurface(picture);
}

// The run's finish panel carries the control; a player's double tap on it shares once.
class FinishPanelShare : public ScreenshotShare {
 protected:
  void EnterStage() {
    const std::string stage(game::StageTable::All()[0].scene);
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), stage);
    scene_.Frames(1);
    // Changed after the managers' first frame and before the stage loads, so the stage starts on a
    // record that is not marked as a first opening.
    game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = false;
    engine().LoadScene(stage);
    scene_.Frames(1);
  }
  void Tap(const plat::GameObject& control, int times) {
    const auto rect = plat::ControlOnScreen(engine(), control);
    // A failed ASSERT returns from this helper only; the calling test records the failure and runs
    // on.
    ASSERT_TRUE(rect.has_value());
    for (int i = 0; i < times; ++i) {
      engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
      engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    }
  }
};

TEST_F(FinishPanelShare, ADoubleTapOnTheShareControlSharesTheResultsOnce) {
  EnterStage();
  plat::GameObject* panel = engine().FindByName("GameOverPanel", true);
  ASSERT_NE(panel, nullptr);
  plat::GameObject* control = engine().FindByName("shareBtn", true);
  ASSERT_NE(control, nullptr);
  auto* share = control->GetComponent<TakeScreenshotShareFb>();
  ASSERT_NE(share, nullptr);
  EXPECT_FALSE(share->ShareMessage.empty());

  panel->SetActive(true);
  scene_.RealSeconds(1.0);  // the panel has popped in
  // Both taps are queued before the next frame runs, so the second one comes while the first share
  // is still waiting.
  Tap(*control, 2);
  scene_.RealSeconds(1.5);
  ASSERT_EQ(Sheet().shared.size(), 1u);
  EXPECT_EQ(Sheet().shared[0].image, PicturePath());
  EXPECT_EQ(Sheet().shared[0].text, share->ShareMessage);
  EXPECT_EQ(Capture().Requested(), 1u);
}

}  // namespace
