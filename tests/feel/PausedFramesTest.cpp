#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ManagersFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SpriteRenderer.h"
#include "present/render/RecordingCanvas.h"
#include "scenes/stage/StageScenes.h"

namespace {

// What one drawn frame did with the world: how many pictures were drawn before its blur, and the
// blur line ("blur 3 1", "blur again 3 1", or empty for a frame without a blur).
struct WorldDraw {
  int picturesUnderBlur = 0;
  std::string blur;
};

// A real stage in a window. Behind the pause panel the stopped world is drawn and blurred once;
// every later paused frame shows that blurred picture again under the panel, which is what keeps
// a paused frame light.
class PausedFrames : public game_test::ManagersFixture {
 protected:
  void SetUp() override {
    auto canvas = std::make_unique<render_test::RecordingCanvas>();
    canvas_ = canvas.get();
    engine().System<plat::Renderer>().SetCanvas(std::move(canvas));
    scenes::RegisterStageScenes(engine());
    engine().LoadScene("6Gameplay_2ArthurLake");
    scene_.Frames(30);
  }
  void Tap(const char* control) {
    const plat::GameObject* shown = engine().FindByName(control);
    ASSERT_NE(shown, nullptr) << control;
    ASSERT_TRUE(scene_.Tap(*shown)) << control << " is not on screen";
    scene_.Frames(2);
  }
  // The next frames as drawn, one entry per frame.
  std::vector<WorldDraw> Frames(std::uint64_t count) {
    canvas_->calls.clear();
    scene_.Frames(count);
    std::vector<WorldDraw> frames;
    int pictures = 0;
    for (const std::string& call : canvas_->calls) {
      if (call == "begin") {
        frames.emplace_back();
        pictures = 0;
      } else if (call.starts_with("image ")) {
        ++pictures;
      } else if (call.starts_with("blur ") && !frames.empty()) {
        frames.back() = {pictures, call};
      }
    }
    return frames;
  }

  render_test::RecordingCanvas* canvas_ = nullptr;
};

TEST_F(PausedFrames, TheStoppedWorldIsBlurredOnceAndShownAgainUntilTheRunGoesOn) {
  const auto playing = Frames(1);
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].blur, "");

  Tap("pauseBtn");
  auto paused = Frames(60);
  ASSERT_EQ(paused.size(), 60u);
  EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](const WorldDraw& frame) {
    return frame.blur == "blur again 3 1" && frame.picturesUnderBlur == 0;
  })) << "the second paused frame on draws no world";
  EXPECT_FALSE(canvas_->images.empty()) << "the panel is still drawn over it";

  Tap("resumeBtn");
  const auto resumed = Frames(1);
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_EQ(resumed[0].blur, "");
}

TEST_F(PausedFrames, TheFirstPausedFrameAndAWorldObjectComingOrGoingBlurTheWorldAnew) {
  canvas_->calls.clear();
  Tap("pauseBtn");
  std::vector<std::string> blurs;
  std::copy_if(canvas_->calls.begin(), canvas_->calls.end(), std::back_inserter(blurs),
               [](const std::string& call) { return call.starts_with("blur"); });
  ASSERT_EQ(blurs.size(), 2u);
  EXPECT_EQ(blurs[0], "blur 3 1") << "the first paused frame blurs the world it draws";
  EXPECT_EQ(blurs[1], "blur again 3 1");

  const auto expectBlurredAnew = [this](const char* change) {
    const auto after = Frames(2);
    ASSERT_EQ(after.size(), 2u) << change;
    EXPECT_EQ(after[0].blur, "blur 3 1") << change;
    EXPECT_GT(after[0].picturesUnderBlur, 0) << change;
    EXPECT_EQ(after[1].blur, "blur again 3 1") << change;
  };
  auto& bubble = engine().CreateObject("bubble");
  bubble.AddComponent<plat::SpriteRenderer>().picture = "bubble";
  expectBlurredAnew("a world object comes");
  engine().Destroy(bubble);
  expectBlurredAnew("a world object goes");
}

}  // namespace
