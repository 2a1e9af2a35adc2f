#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/ManagersFixture.h"
#include "platform/present/Canvas.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/Scenes.h"
#include "support/BakedPictures.h"
#include "support/CaseNames.h"

namespace {

// Draws nothing; for each picture it is asked to draw, notes how much larger than its baked pixels
// it shows. A slice of a sliced picture that is stretched across the middle on one axis (a panel's
// edge or its centre) is stretched by design on that axis, so only its other axis counts.
class MagnifyingGlass : public plat::Canvas {
 public:
  explicit MagnifyingGlass(plat::Vec2 output) : output_(output) {}

  const std::map<std::string, float>& Worst() const { return worst_; }

  plat::Vec2 OutputSize() const override { return output_; }
  plat::Vec2 PictureSize(std::string_view picture) override {
    auto [at, added] = sizes_.try_emplace(std::string(picture));
    if (added) at->second = testing_support::BakedSize(at->first);
    return at->second;
  }
  void DrawImage(const plat::ImageDraw& image) override { Note(image); }
  void DrawImageRadial(const plat::ImageDraw& image, float /*share*/) override { Note(image); }
  void FillRect(const plat::Rect& /*rect*/, plat::Color /*color*/) override {}
  void FillPolygon(std::span<const plat::Vec2> /*points*/, plat::Color /*color*/) override {}
  plat::Vec2 MeasureText(std::string_view text, float size, bool /*bold*/) override {
    return {size * 0.5f * static_cast<float>(text.size()), size};
  }
  void DrawText(const plat::TextDraw& /*text*/) override {}
  void BoxBlur(int /*iterations*/, int /*downsample*/) override {}

 private:
  static bool AcrossTheMiddle(float start, float length) { return start > 1e-4f && start + length < 1.0f - 1e-4f; }

  void Note(const plat::ImageDraw& image) {
    const plat::Vec2 size = PictureSize(image.picture);
    if (size.x < 1.0f || size.y < 1.0f) return;
    float magnified = 0.0f;
    if (!AcrossTheMiddle(image.source.x, image.source.w)) magnified = std::max(magnified, image.dest.w / (image.source.w * size.x));
    if (!AcrossTheMiddle(image.source.y, image.source.h)) magnified = std::max(magnified, image.dest.h / (image.source.h * size.y));
    float& worst = worst_[std::string(image.picture)];
    worst = std::max(worst, magnified);
  }

  plat::Vec2 output_;
  std::map<std::string, plat::Vec2> sizes_;
  std::map<std::string, float> worst_;
};

struct Look {
  const char* scene;
  const char* control;  // pressed after a second to open a panel; empty for none
};

class PictureSharpness : public game_test::ManagersFixture, public testing::WithParamInterface<Look> {
 protected:
  void Press(const char* control, plat::Vec2 output) {
    auto& ui = engine().System<plat::UiSystem>();
    const auto rect = ui.PixelRectOf(*engine().FindByName(control), ui.ScreenOf(output));
    ASSERT_TRUE(rect.has_value()) << control;
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
  }
};

// On the widest screen the game is drawn for (2520x1080, one and a half times the 1280x720 canvas)
// no picture of a scene or of its panels shows more than a little larger than it was baked, so
// none looks blurred. The far and middle backdrop layers of the stages are the one exception: soft
// scenery behind the swimmers, baked for 720-line screens (a stage's three layers baked for 1080
// lines would take about 78 MB instead of 49 MB), so they may show up to 1.5 times larger.
TEST_P(PictureSharpness, NothingIsDrawnMuchLargerThanBaked) {
  constexpr plat::Vec2 kWide{2520.0f, 1080.0f};
  constexpr float kAllowed = 1.1f;
  constexpr float kSceneryAllowed = 1.5f;
  Record().isFirstTimeOpen = false;
  Record().CoinAmount = 50000;  // the shop's panels show their prices as affordable
  Record().fish2_unlocked = true;
  Record().gun2_unlocked = true;
  engine().input().Push({.type = plat::InputEvent::Type::Resized, .width = 2520, .height = 1080});
  auto glass = std::make_unique<MagnifyingGlass>(kWide);
  MagnifyingGlass& seen = *glass;
  engine().System<plat::Renderer>().SetCanvas(std::move(glass));
  scenes::RegisterScenes(engine());
  engine().LoadScene(GetParam().scene);
  scene_.RealSeconds(1.0);
  if (*GetParam().control != '\0') Press(GetParam().control, kWide);
  scene_.RealSeconds(2.0);
  ASSERT_FALSE(seen.Worst().empty());
  for (const auto& [picture, magnified] : seen.Worst()) {
    const bool scenery = picture.ends_with("/far") || picture.ends_with("/mid");
    EXPECT_LE(magnified, scenery ? kSceneryAllowed : kAllowed) << picture;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, PictureSharpness,
                         testing::Values(Look{"2Home", ""}, Look{"3Hall", ""}, Look{"3Hall", "settingsButton"},
                                         Look{"3Hall", "rateButton"}, Look{"3Hall", "giftButton"}, Look{"4Shop", ""},
                                         Look{"4Shop", "gunsButton"}, Look{"4Shop", "eggButton"},
                                         Look{"4Shop", "powerUpsButton"}, Look{"5Map", ""},
                                         Look{"6Gameplay_1PortOfSouthampton", ""}, Look{"6Gameplay_2ArthurLake", ""},
                                         Look{"6Gameplay_3SphinxOase", ""}, Look{"6Gameplay_4SonOfKrakatoa", ""},
                                         Look{"6Gameplay_5FrozenIceCube", ""}),
                         [](const testing::TestParamInfo<Look>& look) {
                           const std::string control = look.param.control;
                           return testing_support::CaseName(look.param.scene + (control.empty() ? "" : " " + control));
                         });

}  // namespace
