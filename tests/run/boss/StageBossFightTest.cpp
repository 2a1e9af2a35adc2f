#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/present/ui/Button.h"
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
  void Press(const plat::GameObject& control) {
    auto& ui = engine().System<plat::UiSystem>();
    const auto rect = ui.PixelRectOf(control, ui.ScreenOf({1280.0f, 720.0f}));
    if (!rect) return;
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
  }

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
  const double limit = 600.0;  // bosses of 200 health points, three fights and two gaps between them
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

// The fish spawner is stopped for the fight, but each boss brings food (with enemies among it)
// that swims past the fish while the boss is there, so the guns can be recharged.
TEST_P(StageBossFight, FoodSwimsPastTheFishDuringAFight) {
  Start(false);
  auto* gprog = Tagged<game::GameplayProgression>(engine(), "gprog");
  while (engine().time().realTime < 120.0 && !gprog->bossInstantiated) scene_.Frames(1);
  ASSERT_TRUE(gprog->bossInstantiated);
  const float fishX = engine().FindWithTag("Player")->WorldPosition().x;
  std::map<std::string, std::set<std::uint64_t>> ahead;   // by tag: swimmers seen ahead of the fish
  std::map<std::string, std::set<std::uint64_t>> passed;  // ...and later level with it or behind it
  for (int frame = 0; frame < 60 * 30 && gprog->bossInstantiated; ++frame) {
    if (auto* health = Tagged<game::HealthbarScript>(engine(), "Healthbar")) health->HealthbarAmount = 100;
    scene_.Frames(1);
    for (const char* tag : {"Food", "Enemy"}) {
      for (const plat::GameObject* swimmer : engine().FindAllWithTag(tag)) {
        if (swimmer->WorldPosition().x > fishX) {
          ahead[tag].insert(swimmer->Id());
        } else if (ahead[tag].contains(swimmer->Id())) {
          passed[tag].insert(swimmer->Id());
        }
      }
    }
  }
  const auto foodPassing = passed["Food"].size();
  const auto enemiesPassing = passed["Enemy"].size();
  EXPECT_GE(foodPassing, 8u);
  EXPECT_GE(enemiesPassing, 4u);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageBossFight, testing::Range<std::size_t>(0, 5));

}  // namespace
