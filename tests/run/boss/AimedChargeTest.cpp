#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "run/world/BossAttackScript.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageCatalogue.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageScenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

using scenes::StageLayout;

// What the fish does once the boss has set off on its charge.
enum class Then { Stays, Rises, Sinks };

struct ChargeCase {
  const char* name;
  std::optional<float> heldAt;  // a height the fish is held at; none: it rests on the bottom untouched
  Then then;
  bool hit;
};

constexpr float kMidBand = 0.75f;

const ChargeCase kCases[] = {
    {"RestingAtTheBottom", std::nullopt, Then::Stays, true},
    {"HeldAtTheTop", StageLayout::kMinDepth, Then::Stays, true},
    {"HeldMidBand", kMidBand, Then::Stays, true},
    {"RisingFromTheBottomAsTheChargeBegins", std::nullopt, Then::Rises, false},
    {"SinkingFromTheTopAsTheChargeBegins", StageLayout::kMinDepth, Then::Sinks, false},
};

// A stage played to its first boss's first charge, with the sea kept clear of enemies and
// obstacles so that only the boss can hurt the fish. The fish either rests on the bottom with no
// finger on the screen or is held at one height, and when the boss sets off it stays, rises under
// a held finger or is let go to sink.
class AimedCharge : public testing::TestWithParam<std::tuple<std::size_t, ChargeCase>> {
 protected:
  const ChargeCase& Case() const { return std::get<1>(GetParam()); }

  void SetUp() override {
    const std::string scene(scenes::StageCatalogue()[std::get<0>(GetParam())].scene);
    scenes::PrepareSceneStart(engine(), scene);
    scenes::RegisterStageScenes(engine());
    scene_.Frames(1);
    game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = false;
    engine().LoadScene(scene);
    scene_.Frames(1);
    fish_ = engine().FindWithTag("Player")->GetComponent<game::PlayerManager>();
    health_ = engine().FindWithTag("Healthbar")->GetComponent<game::HealthbarScript>();
    gprog_ = engine().FindWithTag("gprog")->GetComponent<game::GameplayProgression>();
  }

  plat::Engine& engine() { return scene_.engine(); }

  // One frame with the fish where the case holds it and nothing but the boss in the sea.
  void Frame() {
    for (const char* tag : {"Enemy", "obstacle"}) {
      for (plat::GameObject* threat : engine().FindAllWithTag(tag)) engine().Destroy(*threat);
    }
    if (held_) {
      fish_->playerState = game::PlayerState::Disabled;
      fish_->transform().position.y = *held_;
    }
    scene_.Frames(1);
  }

  // A finger goes down on the sea, left of the middle, clear of every control.
  void HoldTheScreen() {
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = {512.0f, 396.0f}});
  }

  void LetGo() {
    held_.reset();
    fish_->playerState = game::PlayerState::Enabled;
    fish_->playerStatus = game::PlayerStatus::MovingDown;
    fish_->speed = 0.0f;
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness scene_{{}, 1.0 / 60.0};
  game::PlayerManager* fish_ = nullptr;
  game::HealthbarScript* health_ = nullptr;
  game::GameplayProgression* gprog_ = nullptr;
  std::optional<float> held_;
};

TEST_P(AimedCharge, AFishThatStaysIsHitAndOneThatSwimsOffGetsAway) {
  held_ = Case().heldAt;
  game::BossAttackScript* boss = nullptr;
  while (engine().time().realTime < 120.0 && !(boss && boss->attack)) {
    health_->HealthbarAmount = game::HealthbarScript::kFullHealth;
    Frame();
    boss = engine().FindComponent<game::BossAttackScript>();
  }
  ASSERT_TRUE(boss && boss->attack) << "no charge in two minutes";
  const float startHeight = fish_->transform().position.y;
  const plat::GameObject* chargeEnd = engine().FindWithTag("attackPos");
  EXPECT_FLOAT_EQ(chargeEnd->WorldPosition().y, startHeight) << "the charge ends at the fish's height as it begins";
  if (Case().then == Then::Rises) HoldTheScreen();
  if (Case().then == Then::Sinks) LetGo();
  const double started = engine().time().realTime;
  bool setOff = false;  // the fire controls are locked from the charge's first frame until the boss is home
  float farthest = 0.0f;  // how far the fish got from where the charge was aimed
  while (engine().time().realTime < started + 5.0 && !(setOff && gprog_->CanAttack)) {
    Frame();
    setOff = setOff || !gprog_->CanAttack;
    farthest = std::max(farthest, std::abs(fish_->transform().position.y - startHeight));
  }
  ASSERT_TRUE(setOff && gprog_->CanAttack) << "the boss is back home";
  if (Case().hit) {
    EXPECT_LT(health_->HealthbarAmount, game::HealthbarScript::kFullHealth) << "fish at " << startHeight;
  } else {
    EXPECT_EQ(health_->HealthbarAmount, game::HealthbarScript::kFullHealth) << "fish from " << startHeight;
    EXPECT_GT(farthest, 2.0f) << "the fish swam off";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, AimedCharge, testing::Combine(testing::Range<std::size_t>(0, 5), testing::ValuesIn(kCases)),
                         [](const testing::TestParamInfo<AimedCharge::ParamType>& row) {
                           return scenes::StageCatalogue()[std::get<0>(row.param)].scene.substr(11) + "_" +
                                  std::get<1>(row.param).name;
                         });

}  // namespace
