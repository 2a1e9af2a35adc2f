#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiSystem.h"
#include "run/bot/AutoplayBot.h"
#include "run/world/BossAttackScript.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageCatalogue.h"
#include "scenes/stage/StageScenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// A later run (no how-to) of the first stage, played by the autoplay bot from a fixed seed.
class RunMoments : public testing::Test {
 protected:
  void Start(bool withMoments = true) {
    const std::string& scene = scenes::StageCatalogue()[0].scene;
    scenes::PrepareSceneStart(engine(), scene);
    scenes::RegisterStageScenes(engine());
    scene_->Frames(1);
    Record().isFirstTimeOpen = false;
    Record().powerupHealthAmount = 1000;  // the bot keeps its health up until a boss is beaten
    engine().LoadScene(scene);
    scene_->Frames(1);
    if (!withMoments) {
      for (const char* watcher : {"BossDefeatMoment", "TimeWarpLook"}) engine().Destroy(*engine().FindByName(watcher));
    }
    game::AttachAutoplay(engine());
  }
  plat::Engine& engine() { return scene_->engine(); }
  ::SaveData& Record() { return *game::GlobalManager::Instance->DATA->SaveData(); }
  plat::GameObject& Shown(const char* name) { return *engine().FindByName(name, true); }

  void Press(const char* control) {
    auto& ui = engine().System<plat::UiSystem>();
    const auto rect = ui.PixelRectOf(*engine().FindByName(control), ui.ScreenOf({1280.0f, 720.0f}));
    ASSERT_TRUE(rect.has_value());
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
  }

  // Runs until the first boss of the run has taken its last hit.
  const game::BossAttackScript* UntilABossIsBeaten() {
    while (engine().time().realTime < 400.0) {
      scene_->Frames(1);
      const plat::GameObject* boss = engine().FindWithTag("Boss");
      const auto* attack = boss != nullptr ? boss->GetComponent<game::BossAttackScript>() : nullptr;
      if (attack != nullptr && attack->isBossDie) return attack;
    }
    return nullptr;
  }

  testing_support::LogCapture log_;
  std::unique_ptr<testing_support::SceneHarness> scene_ = std::make_unique<testing_support::SceneHarness>();
};

// The blow that empties a boss's health brings the banner, a burst from the boss and a shake; the
// banner leaves by itself and does not come back while the same boss sinks away.
TEST_F(RunMoments, ABeatenBossGetsItsBannerBurstAndShakeOnce) {
  Start();
  plat::GameObject& banner = Shown("BossDefeated");
  EXPECT_FALSE(banner.ActiveSelf());
  ASSERT_NE(UntilABossIsBeaten(), nullptr);
  scene_->Frames(1);
  EXPECT_TRUE(banner.ActiveSelf());
  EXPECT_GT(engine().FindByName("BossDefeatBurst")->GetComponent<plat::ParticleEffect>()->ParticleCount(), 20u);
  EXPECT_GT(engine().FindWithTag("MainCamera")->GetComponent<plat::CameraShake>()->Strength(), 0.0f);
  scene_->RealSeconds(3.2);
  EXPECT_FALSE(banner.ActiveSelf()) << "the banner has left";
  // A boss beaten in a charge finishes it (and may swim back) before its 3 s death sequence starts.
  while (engine().FindWithTag("Boss") != nullptr && engine().time().realTime < 400.0) scene_->Frames(1);
  EXPECT_EQ(engine().FindWithTag("Boss"), nullptr) << "the boss is gone";
  EXPECT_FALSE(banner.ActiveSelf()) << "the banner stays away while the boss sinks";
}

// A time warp shows from the press of its control until the game is back at normal speed: the
// readout drains with it, the tint and the streaks fade with it.
TEST_F(RunMoments, ATimeWarpShowsWhileItRuns) {
  Start();
  scene_->RealSeconds(2.0);
  plat::GameObject& readout = Shown("TimeWarpReadout");
  EXPECT_FALSE(readout.ActiveSelf());
  Press("timewarpBtn");
  scene_->Frames(2);
  EXPECT_GT(engine().time().timeScale, 2.0f);
  EXPECT_TRUE(readout.ActiveSelf());
  const auto* fill = readout.FindChild("bar")->FindChild("fill")->GetComponent<plat::Image>();
  const float fresh = fill->fillShare;
  EXPECT_GT(fresh, 0.9f);
  EXPECT_GT(Shown("TimeWarpTint").GetComponent<plat::Image>()->color.a, 0.0f);
  EXPECT_TRUE(engine().FindByName("warpStreak")->GetComponent<plat::SpriteRenderer>()->visible);
  scene_->RealSeconds(1.5);
  EXPECT_LT(fill->fillShare, fresh - 0.3f) << "the readout drains as the warp eases off";
  scene_->RealSeconds(2.0);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
  EXPECT_FALSE(readout.ActiveSelf());
  EXPECT_FALSE(Shown("TimeWarpTint").ActiveSelf());
  EXPECT_FALSE(engine().FindByName("warpStreak")->GetComponent<plat::SpriteRenderer>()->visible);
}

// The moments only watch: a seeded run with a time warp and a beaten boss writes the same log and
// leaves the same record whether they are in the stage or not.
TEST_F(RunMoments, TheMomentsLeaveTheRunAsItWas) {
  std::vector<std::string> logs[2];
  int coins[2] = {0, 0};
  for (int withMoments = 0; withMoments < 2; ++withMoments) {
    scene_ = std::make_unique<testing_support::SceneHarness>();
    log_.Clear();
    Start(withMoments == 1);
    scene_->RealSeconds(12.0);
    Press("timewarpBtn");
    ASSERT_NE(UntilABossIsBeaten(), nullptr);
    scene_->RealSeconds(5.0);
    // The silent device notes each clip it lacks once, at its first play: the banner's own sound
    // may be the first to play a clip, which says nothing about the run.
    logs[withMoments] = log_.Lines();
    std::erase_if(logs[withMoments], [](const std::string& line) { return line.starts_with("sound: no clip"); });
    coins[withMoments] = Record().CoinAmount;
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(coins[0], coins[1]);
}

}  // namespace
