#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiSystem.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "run/bot/AutoplayBot.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/FireGunScript.h"
#include "run/weapons/GunMechanism.h"
#include "run/weapons/GunsAutoplay.h"
#include "run/world/BossAttackScript.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageCatalogue.h"
#include "scenes/stage/StageScenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

template <class T>
T* Tagged(plat::Engine& engine, const char* tag) {
  auto* object = engine.FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

int CountLines(const testing_support::LogCapture& log, const std::string& prefix) {
  int count = 0;
  for (const auto& line : log.Lines()) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return count;
}

// A whole stage scene played by a script: the fish stays low and never runs out of health, and
// whenever a boss may be attacked it fires both gun slots and the rocket through their controls'
// operations. Each boss dies, hands the run back and the next one comes on the schedule.
class StageBossFight : public testing::TestWithParam<std::size_t> {
 protected:
  const scenes::StageData& Stage() const { return scenes::StageCatalogue()[GetParam()]; }

  void Start(bool firstRun) {
    scenes::PrepareSceneStart(engine(), Stage().scene);
    scenes::RegisterStageScenes(engine());
    scene_.Frames(1);
    game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = firstRun;
    engine().LoadScene(Stage().scene);
    scene_.Frames(1);
  }
  plat::Engine& engine() { return scene_.engine(); }

  // A press and its release in the middle of a shown control, as a finger would do it.
  void Press(const plat::GameObject& control) { scene_.Tap(control); }

  // One frame of the script: close the tutorial when it shows, and while a boss may be attacked
  // press both fire controls and the rocket control.
  void Play() {
    auto* gprog = Tagged<game::GameplayProgression>(engine(), "gprog");
    if (auto* health = Tagged<game::HealthbarScript>(engine(), "Healthbar")) health->HealthbarAmount = 100;
    if (gprog->TutorialPanel->ActiveSelf()) Press(*gprog->TutorialPanel->FindChild("panel")->FindChild("TutorialOk"));
    if (!gprog->gun1Button->Pressable()) return;
    for (const char* control : {"gun1Btn", "gun2Btn", "FalconButton"}) {
      if (auto* found = engine().FindByName(control)) Press(*found);
    }
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness scene_{{}, 1.0 / 60.0};
};

TEST_P(StageBossFight, BossesComeDieAndComeBackStronger) {
  Start(true);
  const double limit = 600.0;  // three fights and two gaps between them
  while (engine().time().realTime < limit && CountLines(log_, "Continue next boss") < 3) {
    Play();
    scene_.Frames(1);
  }
  EXPECT_GE(CountLines(log_, "randombos: "), 3);
  EXPECT_GE(CountLines(log_, "Continue next boss"), 3);
  auto* gprog = Tagged<game::GameplayProgression>(engine(), "gprog");
  ASSERT_NE(gprog, nullptr);
  EXPECT_GE(gprog->BossKilled, 3);
  EXPECT_NEAR(gprog->bossStrength, 1.3f - 0.2f * static_cast<float>(gprog->BossKilled), 1e-4f);
  EXPECT_FALSE(game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen);
}

// The autoplay bot, with its trigger finger for the gun slots and rockets, beats bosses one after
// another in a long run. It plays like a person and may run out of health before the second boss,
// so its save holds health power-ups enough to keep it in the stage.
TEST_P(StageBossFight, AutoplayBeatsBossAfterBoss) {
  Start(true);
  game::GlobalManager::Instance->DATA->SaveData()->powerupHealthAmount = 1000;
  game::AttachAutoplay(engine());
  while (engine().time().realTime < 600.0 && CountLines(log_, "Continue next boss") < 2) scene_.Frames(1);
  EXPECT_GE(CountLines(log_, "randombos: "), 2);
  EXPECT_GE(CountLines(log_, "Continue next boss"), 2);
  EXPECT_GT(engine().FindComponent<game::GunsAutoplay>()->Taps(), 0);
}

// The fish spawner stands still from the announcement to the boss's death: no food or enemy comes
// between "randombos" and "Continue next boss" (obstacles, coins and ducks keep coming). The boss
// bar follows the boss's health from the first hit of every fight.
TEST_P(StageBossFight, NoSwimmerComesDuringAFightAndTheBarMovesWithTheFirstHit) {
  Start(false);
  std::set<std::uint64_t> before;  // the swimmers already out when the boss was announced
  bool announced = false;
  int newcomers = 0;
  int fullBarsAfterAHit = 0;
  int fights = 0;
  while (engine().time().realTime < 400.0 && CountLines(log_, "Continue next boss") < 2) {
    Play();
    scene_.Frames(1);
    const bool fight = CountLines(log_, "randombos: ") > CountLines(log_, "Continue next boss");
    if (fight && !announced) {
      ++fights;
      before.clear();
      for (const char* tag : {"Food", "Enemy"}) {
        for (const plat::GameObject* swimmer : engine().FindAllWithTag(tag)) before.insert(swimmer->Id());
      }
    }
    announced = fight;
    if (!fight) continue;
    for (const char* tag : {"Food", "Enemy"}) {
      for (const plat::GameObject* swimmer : engine().FindAllWithTag(tag)) newcomers += before.contains(swimmer->Id()) ? 0 : 1;
    }
    if (auto* boss = engine().FindComponent<game::BossAttackScript>(); boss && boss->bossHealthAmount < 99.0f) {
      fullBarsAfterAHit += boss->bossHealthbar->fillShare >= 0.999f ? 1 : 0;
    }
  }
  EXPECT_EQ(fights, 2);
  EXPECT_EQ(newcomers, 0) << "swimmer frames during the fights";
  EXPECT_EQ(fullBarsAfterAHit, 0) << "frames with a full bar on a hit boss";
}

// Slot 1's gauge, charge count and fire control agree: the control looks ready (its own orange
// art) only with a charge to spend; after both charges are fired the gauge is full again (the
// refill after a burst) but holds no charge, so it glows for the next fish while the count reads 0
// and the control is grey, although the fight goes on.
TEST_P(StageBossFight, TheGunSlotsGaugeCountAndControlAgree) {
  Start(false);
  auto* gprog = Tagged<game::GameplayProgression>(engine(), "gprog");
  while (engine().time().realTime < 120.0 && !(gprog->bossInstantiated && gprog->gun1Button->Pressable())) {
    scene_.Frames(1);
  }
  ASSERT_TRUE(gprog->gun1Button->Pressable());
  const plat::GameObject& control = gprog->gun1Button->gameObject();
  const auto* face = control.GetComponent<plat::Image>();
  const auto* count = engine().FindWithTag("GunSlot1")->FindChild("charges")->FindChild("count")->GetComponent<plat::Label>();
  scene_.Frames(1);
  EXPECT_EQ(face->picture, "art/ui/button_wide") << "ready with two charges";
  auto* fireGun = Tagged<game::FireGunScript>(engine(), "FireGun");
  for (int burst = 0; burst < 2; ++burst) {
    while (engine().time().realTime < 200.0 && !(gprog->gun1Button->Pressable() && gprog->gun1Button->Enabled())) {
      scene_.Frames(1);
    }
    Press(control);
    scene_.RealSeconds(0.2);
  }
  EXPECT_EQ(fireGun->gun1Amount, 0);
  scene_.RealSeconds(4.5);  // the last burst, its refill and its fill animation
  auto* guns = engine().FindWithTag("Player")->GetComponent<game::GunMechanism>();
  EXPECT_GE(guns->gun1FillAmount, 100);
  EXPECT_EQ(count->text, "0");
  EXPECT_EQ(face->picture, "art/ui/button_wide_off") << "grey without a charge";
  const auto* gauge = guns->gunSlot1Filler.Get();
  float darkest = 1.0f;
  for (int frame = 0; frame < 60; ++frame) {
    scene_.Frames(1);
    darkest = std::min(darkest, gauge->color.r);
  }
  EXPECT_EQ(gauge->fillShare, 1.0f);
  EXPECT_LT(darkest, 0.9f) << "a full gauge without a charge glows";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageBossFight, testing::Range<std::size_t>(0, scenes::StageCatalogue().size()),
                         [](const testing::TestParamInfo<std::size_t>& stage) {
                           return scenes::StageCatalogue()[stage.param].scene;
                         });

}  // namespace
