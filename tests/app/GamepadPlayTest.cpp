#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/UiSystem.h"
#include "run/bot/AutoplayBot.h"
#include "run/flow/GameplayProgression.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"
#include "support/VirtualPad.h"

namespace {

constexpr int kMostMoves = 24;
constexpr double kPatience = 10.0;  // real seconds to wait for a scene or a panel

// A player with nothing but a gamepad, from the hall on: the virtual controller's d-pad moves the
// focus, its A presses, and in a run the autoplay's eyes steer with A held for the thumb.
class GamepadPlay : public testing::Test {
 protected:
  GamepadPlay() : harness_(Config()) {
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), "3Hall");
    engine().LoadScene("3Hall");
    Frames(3);  // the pad is plugged in while the game runs
  }
  static plat::EngineConfig Config() {
    plat::EngineConfig config;
    config.seed = 7;
    return config;
  }

  plat::Engine& engine() { return harness_.engine(); }
  ::SaveData& Record() { return *game::GlobalManager::Instance->DATA->SaveData(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      pad_.Pump(engine());
      harness_.Frames(1);
    }
  }
  void TapsDone() {
    while (pad_.Tapping()) Frames(1);
    Frames(2);
  }
  bool WaitFor(const std::function<bool()>& done, double seconds = kPatience) {
    const double until = engine().time().realTime + seconds;
    while (!done() && engine().time().realTime < until) Frames(1);
    return done();
  }
  bool WaitForScene(const std::string& scene) { return WaitFor([&] { return engine().ActiveScene() == scene; }); }
  bool Shown(const std::string& name) {
    const plat::GameObject* object = engine().FindByName(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  const plat::UiFocus& Focus() { return engine().System<plat::UiSystem>().KeyFocus(); }
  std::optional<plat::Rect> Where(const plat::GameObject& object) {
    auto& ui = engine().System<plat::UiSystem>();
    return ui.PixelRectOf(object, ui.ScreenOf({1280.0f, 720.0f}));
  }

  // The way to go on the d-pad: along the longer leg to the target, or the other one when the
  // longer leg led astray last time.
  static SDL_GameControllerButton WayTo(plat::Vec2 from, plat::Vec2 to, bool otherLeg) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const bool across = (std::fabs(dx) > std::fabs(dy)) != otherLeg;
    if (across) return dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    return dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP;
  }
  static float Apart(plat::Vec2 a, plat::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

  // Walks the focus to the named control with the d-pad alone (the way to it on the screen), then
  // presses A on it.
  void FocusAndPress(const std::string& name) { FocusAndPress(engine().FindByName(name), name); }
  void FocusAndPress(const plat::GameObject* target, const std::string& name) {
    ASSERT_NE(target, nullptr) << name;
    bool otherLeg = false;
    float lastApart = std::numeric_limits<float>::max();
    for (int move = 0; move < kMostMoves && !(Focus().Shown() && Focus().Focused() == target); ++move) {
      const plat::GameObject* at = Focus().Focused();
      const auto to = Where(*target);
      ASSERT_TRUE(to.has_value()) << name << " is not shown";
      if (!Focus().Shown() || at == nullptr) {
        pad_.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first press shows the focus
      } else {
        const plat::Vec2 here = Where(*at).value_or(plat::Rect{}).Centre();
        const float apart = Apart(here, to->Centre());
        otherLeg = apart >= lastApart ? !otherLeg : false;
        lastApart = apart;
        pad_.Tap(WayTo(here, to->Centre(), otherLeg));
      }
      TapsDone();
    }
    ASSERT_EQ(Focus().Focused(), target) << "the focus never reached " << name;
    pad_.Tap(SDL_CONTROLLER_BUTTON_A);
    TapsDone();
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness harness_;
  testing_support::VirtualPad pad_;
};

TEST_F(GamepadPlay, TheControllerIsOpenedWhenPluggedInAndClosedWhenPulledOutWhileTheGameRuns) {
  ASSERT_TRUE(pad_.Plugged());
  EXPECT_EQ(pad_.ControllersOpen(), 1);
  pad_.Unplug();
  Frames(2);
  EXPECT_EQ(pad_.ControllersOpen(), 0);
  pad_.Replug();
  Frames(2);
  EXPECT_EQ(pad_.ControllersOpen(), 1);
  FocusAndPress("shopButton");  // and it plays
  EXPECT_TRUE(WaitForScene("4Shop"));
}

TEST_F(GamepadPlay, ASeededRunFromTheHallReachesTheFirstBoss) {
  ASSERT_TRUE(pad_.Plugged());
  FocusAndPress("mapButton");
  ASSERT_TRUE(WaitForScene("5Map"));
  Frames(30);
  const plat::GameObject* firstStage = engine().FindByName("portOfSouthampton");
  ASSERT_NE(firstStage, nullptr);
  FocusAndPress(firstStage->FindChild("choose"), "the first stage's picture");
  FocusAndPress("playButton");
  ASSERT_TRUE(WaitForScene("6Gameplay_1PortOfSouthampton"));

  auto& bot = game::AutoplayBot::Attach(engine());
  bot.UseHands({.hold = [this](bool down) { pad_.Hold(SDL_CONTROLLER_BUTTON_A, down); },
                .rocket = [this] { pad_.Tap(SDL_CONTROLLER_BUTTON_X); },
                .answerPanel = [this] {  // the first A shows the focus on the panel, the second presses
                  pad_.Tap(SDL_CONTROLLER_BUTTON_A);
                  pad_.Tap(SDL_CONTROLLER_BUTTON_A);
                }});
  const auto* progression = engine().FindWithTag("gprog")->GetComponent<game::GameplayProgression>();
  const plat::GameObject* fish = engine().FindWithTag("Player");
  ASSERT_NE(fish, nullptr);
  float lowest = fish->WorldPosition().y;
  float highest = lowest;
  EXPECT_TRUE(WaitFor([&] {
    lowest = std::min(lowest, fish->WorldPosition().y);
    highest = std::max(highest, fish->WorldPosition().y);
    return progression->bossInstantiated;
  }, 120.0)) << "no boss came";
  EXPECT_GT(highest - lowest, 1.5f) << "A held did not make the fish rise";
  EXPECT_FALSE(progression->GameOver);
  EXPECT_GT(bot.Presses(), 5);
}

TEST_F(GamepadPlay, AHeartIsBoughtInTheShop) {
  ASSERT_TRUE(pad_.Plugged());
  const int hearts = Record().powerupHealthAmount;
  const int coins = Record().CoinAmount;
  FocusAndPress("shopButton");
  ASSERT_TRUE(WaitForScene("4Shop"));
  Frames(30);
  FocusAndPress("powerUpsButton");
  ASSERT_TRUE(WaitFor([&] { return Shown("PanelPowerUp"); }));
  Frames(30);
  FocusAndPress("heartBuyBtn");
  Frames(30);
  EXPECT_EQ(Record().powerupHealthAmount, hearts + 1);
  EXPECT_LT(Record().CoinAmount, coins);
}

}  // namespace
