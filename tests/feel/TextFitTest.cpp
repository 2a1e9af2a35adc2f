#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ManagersFixture.h"
#include "core/PowerupTable.h"
#include "platform/engine/GameObject.h"
#include "platform/present/Canvas.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/TextCache.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiSystem.h"
#include "run/player/HealthbarScript.h"
#include "scenes/Scenes.h"
#include "services/GameLanguage.h"
#include "support/BakedPictures.h"
#include "support/CaseNames.h"

namespace {

// Draws nothing; measures texts in the game's own fonts, as the window and the page draw them,
// and knows the baked pictures' sizes.
class FontRuler : public plat::Canvas {
 public:
  explicit FontRuler(plat::Vec2 output)
      : output_(output), texts_(target_.renderer(), std::string(std::getenv("DRIFTSCALE_ASSETS")) + "/fonts") {}

  plat::Vec2 OutputSize() const override { return output_; }
  plat::Vec2 PictureSize(std::string_view picture) override { return testing_support::BakedSize(std::string(picture)); }
  void DrawImage(const plat::ImageDraw& /*image*/) override {}
  void DrawImageRadial(const plat::ImageDraw& /*image*/, float /*share*/) override {}
  void FillRect(const plat::Rect& /*rect*/, plat::Color /*color*/) override {}
  void FillPolygon(std::span<const plat::Vec2> /*points*/, plat::Color /*color*/) override {}
  plat::Vec2 MeasureText(std::string_view text, float size, bool bold) override {
    const auto& measured = texts_.Extent(text, size, bold, plat::TextAlign::Left);
    return {static_cast<float>(measured.width), static_cast<float>(measured.height)};
  }
  void DrawText(const plat::TextDraw& /*text*/) override {}
  void BoxBlur(int /*iterations*/, int /*downsample*/) override {}

 private:
  plat::Vec2 output_;
  plat::OffscreenTarget target_{1, 1};
  plat::TextCache texts_;
};

// A moment of a run: its health gone (the revive for coins offered), then the not-enough panel of
// a player who cannot pay, or the finish panel after the revive is declined; a shop visit with as
// many hearts as a player may hold; a first start (the run's how-to).
enum class Moment { None, RanOut, NotEnough, Finish, HeartsFull, FirstStart };

struct Look {
  const char* scene;
  const char* first = "";   // pressed after a second; empty for none
  const char* second = "";  // pressed a second after that
  Moment moment = Moment::None;
  double settle = 2.0;  // seconds shown before it is measured (a spin of the wheel takes five)
  const char* shows = "";  // what must be on the screen by then, where the moment takes a while
};

struct Shape {
  const char* name;
  plat::Vec2 pixels;
};

// Every word half as long again: a stand-in for a language whose words are longer than English.
std::string Lengthened(const std::string& text) {
  std::string longer;
  std::string word;
  const auto flush = [&] {
    longer += word + word.substr(0, word.size() / 2);
    word.clear();
  };
  for (const char c : text) {
    if (c == ' ' || c == '\n') {
      flush();
      longer += c;
    } else {
      word += c;
    }
  }
  flush();
  return longer;
}

using TextFitCase = std::tuple<Look, Shape>;

class TextFit : public game_test::ManagersFixture, public testing::WithParamInterface<TextFitCase> {
 protected:
  void Show(const Look& look, plat::Vec2 pixels) {
    Record().isFirstTimeOpen = look.moment == Moment::FirstStart;
    Record().CoinAmount = look.moment == Moment::NotEnough ? 100 : 50000;  // a stocked player's shop
    Record().DuckAmount = 5000;
    Record().fish2_unlocked = true;
    Record().gun2_unlocked = true;
    if (look.moment == Moment::HeartsFull) Record().powerupHealthAmount = game::PowerupTable::kMaxStock;
    engine().input().Push({.type = plat::InputEvent::Type::Resized,
                           .width = static_cast<int>(pixels.x),
                           .height = static_cast<int>(pixels.y)});
    auto ruler = std::make_unique<FontRuler>(pixels);
    ruler_ = ruler.get();
    engine().System<plat::Renderer>().SetCanvas(std::move(ruler));
    scenes::RegisterScenes(engine());
    engine().LoadScene(look.scene);
    scene_.RealSeconds(1.0);
    Press(look.first);
    if (look.moment == Moment::RanOut || look.moment == Moment::NotEnough || look.moment == Moment::Finish) RunOut();
    if (look.moment == Moment::NotEnough) Press("reviveBuyBtn");
    if (look.moment == Moment::Finish) Press("reviveDeclineBtn");
    Press(look.second);
    scene_.RealSeconds(look.settle);
  }

  void Press(const char* control) {
    if (*control == '\0') return;
    const plat::GameObject* shown = engine().FindByName(control);
    ASSERT_NE(shown, nullptr) << control;
    const auto rect = plat::ControlOnScreen(engine(), *shown);
    ASSERT_TRUE(rect.has_value()) << control << " is not on screen";
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    scene_.RealSeconds(1.0);
  }

  void RunOut() {
    auto& health = *engine().FindWithTag("Healthbar")->GetComponent<game::HealthbarScript>();
    health.RandomizeHealth = 2;  // the panel that offers a revive for coins
    health.ReduceHealth(200.0f);
    scene_.RealSeconds(2.0);
  }

  // Every shown label whose widest line, as laid out in the game's fonts, is wider than its box.
  std::vector<std::string> TooWide(plat::Vec2 pixels) {
    auto& ui = engine().System<plat::UiSystem>();
    const plat::UiScreen screen = ui.ScreenOf(pixels);
    std::vector<std::string> found;
    measured_ = 0;
    for (const plat::UiPlacement& placed : ui.Place(screen)) {
      const auto* label = placed.object->GetComponent<plat::Label>();
      if (label == nullptr || !label->Enabled() || label->text.empty()) continue;
      const plat::TextLayout laid = label->Layout(*ruler_, placed, screen.Scale());
      const float room = placed.area.w * screen.Scale();
      ++measured_;
      if (laid.widestPixels <= room + 0.5f) continue;
      std::string lines;
      for (const std::string& line : laid.lines) lines += (lines.empty() ? "" : " | ") + line;
      found.push_back(placed.object->Name() + ": \"" + lines + "\" is " + std::to_string(laid.widestPixels) +
                      " px in " + std::to_string(room));
    }
    return found;
  }

  // Every shown label's text made longer.
  void LengthenEveryText(plat::Vec2 pixels) {
    auto& ui = engine().System<plat::UiSystem>();
    for (const plat::UiPlacement& placed : ui.Place(ui.ScreenOf(pixels))) {
      if (auto* label = placed.object->GetComponent<plat::Label>()) label->text = Lengthened(label->text);
    }
  }

  FontRuler* ruler_ = nullptr;
  int measured_ = 0;
};

// Every scene and panel, drawn at 16:9 and at 4:3 in each of the game's languages, shows no text
// wider than its box, measured in the game's fonts by the labels' own layout; nor does it with
// every English text half as long again (a text yet to come, or to be translated).
TEST_P(TextFit, NoTextIsWiderThanItsBox) {
  const auto& [look, shape] = GetParam();
  Show(look, shape.pixels);
  if (*look.shows != '\0') {
    const plat::GameObject* shown = engine().FindByName(look.shows);
    ASSERT_TRUE(shown != nullptr && shown->ActiveInHierarchy()) << look.shows;
  }
  for (const game::Language& language : game::GameLanguage::All()) {
    ASSERT_TRUE(game::GameLanguage::Show(engine(), language.code)) << language.code;
    scene_.Frames(1);
    EXPECT_EQ(TooWide(shape.pixels), std::vector<std::string>{}) << language.code;
    EXPECT_GT(measured_, 0);
  }
  ASSERT_TRUE(game::GameLanguage::Show(engine(), "en"));
  LengthenEveryText(shape.pixels);
  EXPECT_EQ(TooWide(shape.pixels), std::vector<std::string>{}) << "lengthened";
}

const Look kLooks[] = {
    {"2Home"},
    {"3Hall"},
    {"3Hall", "settingsButton"},
    {"3Hall", "rateButton"},
    {"3Hall", "giftButton"},
    {"3Hall", "giftButton", "freeCoinsBtn"},
    {"3Hall", "trophyButton"},
    {"4Shop"},
    {"4Shop", "gunsButton"},
    {"4Shop", "gunsButton", "gunSlotsBtn"},
    {"4Shop", "eggButton"},
    {"4Shop", "eggButton", "spinBtn", Moment::None, 6.0, "useWonFishBtn"},
    {"4Shop", "powerUpsButton"},
    {"4Shop", "powerUpsButton", "", Moment::HeartsFull},
    {"5Map"},
    {"6Gameplay_1PortOfSouthampton"},
    {"6Gameplay_1PortOfSouthampton", "pauseBtn"},
    {"6Gameplay_1PortOfSouthampton", "", "", Moment::FirstStart, 4.0, "TutorialPanel"},
    {"6Gameplay_2ArthurLake", "", "", Moment::RanOut},
    {"6Gameplay_2ArthurLake", "", "", Moment::NotEnough},
    {"6Gameplay_3SphinxOase", "", "", Moment::Finish},
};

const Shape kShapes[] = {{"16x9", {1280.0f, 720.0f}}, {"4x3", {1024.0f, 768.0f}}};

std::string LookName(const Look& look) {
  static constexpr const char* kMoments[] = {"", " ran out", " not enough", " finish", " hearts full", " first start"};
  return std::string(look.scene) + " " + look.first + " " + look.second + kMoments[static_cast<int>(look.moment)];
}

std::string CaseOf(const testing::TestParamInfo<TextFitCase>& info) {
  const auto& [look, shape] = info.param;
  return testing_support::CaseName(LookName(look) + " " + shape.name);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TextFit, testing::Combine(testing::ValuesIn(kLooks), testing::ValuesIn(kShapes)),
                         CaseOf);

}  // namespace
