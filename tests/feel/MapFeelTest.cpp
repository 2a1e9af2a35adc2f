#include <gtest/gtest.h>

#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "support/SceneHarness.h"

namespace {

// The map as a player meets it: buying a stage sounds, and so does being short of money, whose
// panel opens and closes with its own sounds.
class MapFeel : public testing::Test {
 protected:
  void Start(int coins) {
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), "5Map");
    harness_.Frames(1);
    game::GlobalManager::Instance->DATA->SaveData()->CoinAmount = coins;
    engine().LoadScene("5Map");
    harness_.Frames(2);
  }
  void Tap(const std::string& name) {
    const plat::GameObject* control = engine().FindByName(name);
    ASSERT_NE(control, nullptr) << name;
    Tap(*control);
  }
  void Tap(const plat::GameObject& control) {
    ASSERT_TRUE(harness_.Tap(control)) << control.Name() << " is not shown";
    harness_.Frames(2);
  }
  void TapBuyArthurLake() { Tap(*engine().FindByName("arthurLakeLocked")->FindChild("buyWithCoins")); }
  int Played(const char* clip) { return engine().System<plat::AudioDevice>().TimesPlayed(clip); }
  plat::Engine& engine() { return harness_.engine(); }

  testing_support::SceneHarness harness_;
};

TEST_F(MapFeel, BuyingAStageSoundsLikeAPurchase) {
  Start(3000);
  TapBuyArthurLake();
  EXPECT_EQ(Played("purchase"), 1);
  EXPECT_EQ(Played("not_enough"), 0);
  EXPECT_GE(Played("button"), 1);
}

TEST_F(MapFeel, TooFewCoinsOpenTheirPanelWithASoundAndItClosesWithOne) {
  Start(100);
  TapBuyArthurLake();
  EXPECT_EQ(Played("purchase"), 0);
  EXPECT_EQ(Played("not_enough"), 1);
  ASSERT_TRUE(engine().FindByName("ranOutPanel")->ActiveSelf());
  harness_.Frames(30);  // the panel has popped in
  Tap("ranOutPanelClose");
  EXPECT_EQ(Played("panel_close"), 1);
  EXPECT_FALSE(engine().FindByName("ranOutPanel", true)->ActiveSelf());
}

// A locked stage cannot be chosen, but a press on its picture is still answered: it clicks and its
// lock shakes, while the play control stays as it was.
TEST_F(MapFeel, APressOnALockedStageClicksShakesItsLockAndChoosesNothing) {
  Start(100);
  plat::GameObject& locked = *engine().FindByName("arthurLakeLocked");
  const bool playReady = engine().FindByName("playButton")->GetComponent<plat::Button>()->Pressable();
  Tap(*locked.FindChild("thumb"));
  EXPECT_EQ(Played("button"), 1);
  EXPECT_EQ(locked.FindChild("lock")->GetComponent<plat::Animator>()->CurrentState(), "shake");
  EXPECT_EQ(engine().FindByName("playButton")->GetComponent<plat::Button>()->Pressable(), playReady);
  EXPECT_EQ(Played("not_enough"), 0);
}

// A bought stage visibly opens: its unlocked view plays the opening (the lock flies off, the
// picture lights up), once; a stage already open when the map comes in just shows.
TEST_F(MapFeel, ABoughtStageOpensItsLockAndLightsItsPicture) {
  scenes::RegisterScenes(engine());
  scenes::PrepareSceneStart(engine(), "5Map");
  harness_.Frames(1);
  game::GlobalManager::Instance->DATA->SaveData()->CoinAmount = 10000;
  game::GlobalManager::Instance->DATA->SaveData()->sphinxOase_unlocked = true;
  engine().LoadScene("5Map");
  harness_.Frames(2);
  auto state = [this](const char* view) {
    return engine().FindByName(view, true)->GetComponent<plat::Animator>()->CurrentState();
  };
  EXPECT_EQ(state("sphinxOaseUnlocked"), "") << "open before the map came in";
  TapBuyArthurLake();
  EXPECT_EQ(state("arthurLakeUnlocked"), "stageUnlocked");
  EXPECT_EQ(state("sphinxOaseUnlocked"), "");
  harness_.Frames(120);
  const auto* thumb = engine().FindByName("arthurLakeUnlocked")->FindChild("choose")->GetComponent<plat::Image>();
  EXPECT_EQ(thumb->color, (plat::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "the picture ends lit";
  EXPECT_EQ(engine().FindByName("arthurLakeUnlocked")->FindChild("unlockLock")->GetComponent<plat::Image>()->color.a, 0.0f);
}

}  // namespace
