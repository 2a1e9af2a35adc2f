/*
 * Loads each of the five stage scenes and holds it to the same four tests: what the scene
 * contains, how a bot fares in a first run and in later ones, and what careless steering costs.
 * Load puts the chosen fish into the shared PassData before the scene is loaded, because the
 * player object is built from it. The save record is shared as well, so tests that skip the
 * tutorial change it before Load. Objects are looked up after loading, and time then advances
 * through RunSeconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "core/ManagersFixture.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "run/bot/AutoplayBot.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "run/world/FishSpawner.h"
#include "scenes/stage/StageScenes.h"

namespace {

struct StageCase {
  const char* scene;
  int drawable;  // how many swimmers the stage's spawner can draw
  bool crane;
};

class StageScene : public game_test::ManagersFixture, public testing::WithParamInterface<StageCase> {
 protected:
  void Load(const std::string& fish = "FishyBoy") {
    game::PassData::Instance->fishSelected = fish;
    scenes::RegisterStageScenes(engine());
    engine().LoadScene(GetParam().scene);
    scene_.Frames(1);
  }
  plat::GameObject* Fish() { return engine().FindWithTag("Player"); }
  // Looks the bar up at each call, so the result stays right after another Load; a scene with a
  // health bar must be loaded first.
  game::HealthbarScript& Health() { return *engine().FindWithTag("Healthbar")->GetComponent<game::HealthbarScript>(); }
  void RunSeconds(double seconds) { scene_.RealSeconds(seconds); }
};

TEST_P(StageScene, HoldsTheChosenFishItsHealthBarRocketControlAndWorld) {
  Load("fango");
  ASSERT_NE(Fish(), nullptr);
  EXPECT_EQ(Fish()->Name(), "fango");
  auto* player = Fish()->GetComponent<game::PlayerManager>();
  EXPECT_EQ(player->damagedAnimatorName, "fangoDamaged");
  EXPECT_EQ(Fish()->FindChild("body")->GetComponent<plat::SpriteRenderer>()->picture, "art/fish/fango_body");
  ASSERT_NE(player->falconGunFillBtn, nullptr);
  EXPECT_EQ(player->falconGunFillBtn->fillShare, 1.0f);
  EXPECT_NE(engine().FindWithTag("CoinDuckManager"), nullptr);
  EXPECT_NE(engine().FindWithTag("gprog"), nullptr);
  EXPECT_NE(engine().FindWithTag("AudioMan"), nullptr);
  EXPECT_NE(engine().FindWithTag("WaterZ"), nullptr);
  EXPECT_NE(engine().FindByName("cargoship"), nullptr);
  // Compared both ways: a crane in a stage that lists none fails as well.
  EXPECT_EQ(engine().FindByName("crane") != nullptr, GetParam().crane);
  EXPECT_EQ(Health().HealthbarAmount, 100);

  auto* spawner = engine().FindWithTag("FishSpawner")->GetComponent<game::FishSpawner>();
  EXPECT_EQ(game::FishSpawner::DrawableCount(spawner->FishProgress), GetParam().drawable);
  ASSERT_GE(static_cast<int>(spawner->spawnees.size()), GetParam().drawable);
  // Names go into a set, which drops repeats, so equal sizes mean that no swimmer is listed twice.
  std::set<std::string> kinds;
  for (const plat::Template* swimmer : spawner->spawnees) kinds.insert(swimmer->name);
  EXPECT_EQ(kinds.size(), spawner->spawnees.size());
}

TEST_P(StageScene, InAFirstRunTheBotClosesTheTutorialAndOutlastsTheFirstMinute) {
  Load();
  game::AutoplayBot& bot = game::AutoplayBot::Attach(engine());
  RunSeconds(62.0);
  // Leaves 7 of the 62 seconds for closing the tutorial, during which the game clock falls behind
  // real time.
  EXPECT_GT(engine().time().gameTime, 55.0) << "the tutorial was never closed";
  EXPECT_GT(bot.Presses(), 20);
  EXPECT_GT(Health().HealthbarAmount, 30);
}

// The bot plays like a person and has a bad minute now and then (a minute with no coin in reach,
// or two boss charges it could not get out of the way of), so it is judged over a few runs.
TEST_P(StageScene, InALaterRunTheBotEatsAndTakesCoinsWhileKeepingMostOfItsHealth) {
  Record().isFirstTimeOpen = false;
  game::AutoplayBot::Attach(engine());
  constexpr int kRuns = 4;
  // The record keeps adding up over the runs, so only the gain from here on counts.
  const int eaten = Record().fishAte;
  const int coins = Record().coinTaken;
  int health = 0;
  for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
    // Seeded before the load so that a run's random draws repeat from its very start.
    engine().random().Seed(seed);
    Load();
    RunSeconds(60.0);
    EXPECT_GT(Health().HealthbarAmount, 0) << "run " << seed;
    health += Health().HealthbarAmount;
  }
  // The first minute holds a boss fight, in which no swimmer comes: a few fish a run are eaten.
  EXPECT_GE(Record().fishAte - eaten, 2 * kRuns);
  EXPECT_GT(Record().coinTaken, coins);
  // Integer division: a total of 163 gives 40 and fails, 164 gives 41 and passes.
  EXPECT_GT(health / kRuns, 40);
}

TEST_P(StageScene, AFishThatIsSteeredCarelesslyLosesHealth) {
  Record().isFirstTimeOpen = false;
  Load();
  // Press and let go every second, whatever comes.
  for (int second = 0; second < 60; ++second) {
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = {500.0f, 400.0f}});
    RunSeconds(0.5);
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = {500.0f, 400.0f}});
    RunSeconds(0.5);
  }
  EXPECT_LT(Health().HealthbarAmount, 90);
}

INSTANTIATE_TEST_SUITE_P(FiveStages, StageScene,
                         testing::Values(StageCase{"6Gameplay_1PortOfSouthampton", 2, true},
                                         StageCase{"6Gameplay_2ArthurLake", 3, false},
                                         StageCase{"6Gameplay_3SphinxOase", 6, false},
                                         StageCase{"6Gameplay_4SonOfKrakatoa", 6, false},
                                         StageCase{"6Gameplay_5FrozenIceCube", 6, false}),
                         [](const testing::TestParamInfo<StageCase>& stage) {
                           // Cuts off the ten characters of "6Gameplay_", so the first case is
                           // named 1PortOfSouthampton; a scene name shorter than ten would make
                           // substr throw.
                           return std::string(stage.param.scene).substr(10);
                         });

}  // namespace
