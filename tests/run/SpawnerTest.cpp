/*
 * Checks when, where and what the run's spawners create, when timed components remove or switch
 * off their objects, and how a second camera takes over and hands back. The fixture steps an
 * engine in fixed frames of 1/64 s, and many checks bracket an event: one frame short of it
 * nothing may have changed, one frame later it must have. Fish, coins, ducks and timed removal
 * follow game time, while obstacles follow real time. Each spawner gets its fields after it is
 * attached and before the first frame runs, since its first wait counts from that frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/Renderer.h"
#include "run/world/CoinSpawnerRandom.h"
#include "run/world/DieKamerii.h"
#include "run/world/DeactiveAfterSeveralSecond.h"
#include "run/world/DestroyAfter.h"
#include "run/world/FishSpawner.h"
#include "run/world/ObstacleSpawner.h"
#include "run/world/destroyAfterCertainSecond.h"
#include "support/CaseNames.h"
#include "support/SceneHarness.h"

namespace {

// A power of two, so a double holds it exactly and sums of frames do not drift: 1.5 s is 96 frames
// and 1.75 s is 112.
constexpr double kFrame = 1.0 / 64.0;

// Six plain swimmer templates named "s0" .. "s5", all tagged "Swimmer", standing still.
class SpawnerTest : public testing::Test {
 protected:
  SpawnerTest() : scene_({}, kFrame) {
    for (int i = 0; i < 6; ++i) {
      swimmers_.push_back(&engine().AddTemplate({"s" + std::to_string(i), "Swimmer", {}}));
    }
  }

  plat::Engine& engine() { return scene_.engine(); }
  std::size_t Count(const char* tag) { return engine().FindAllWithTag(tag).size(); }
  // Run one frame after this before measuring: the first wait counts from the spawner's first
  // frame, not from its creation.
  game::FishSpawner& MakeFishSpawner(int fishProgress) {
    auto& spawner = engine().CreateObject("FishSpawner").AddComponent<game::FishSpawner>();
    spawner.spawnees = swimmers_;
    spawner.FishProgress = fishProgress;
    return spawner;
  }
  // Runs frames until `seconds` more of game time have passed.
  void GameSeconds(double seconds) {
    // The target counts from the present game time, so calls can be chained. The time scale must
    // be above zero here, or game time stands still and the loop does not end.
    const double until = engine().time().gameTime + seconds;
    while (engine().time().gameTime < until - 1e-9) scene_.Frames(1);
  }

  testing_support::SceneHarness scene_;
  std::vector<const plat::Template*> swimmers_;
};

TEST_F(SpawnerTest, TheFirstFishComesOneGameSecondAfterTheStartThenOneEveryOneAndAHalf) {
  MakeFishSpawner(3);
  scene_.Frames(1);  // the spawner's first frame
  GameSeconds(1.0 - kFrame);
  EXPECT_EQ(Count("Swimmer"), 0u);
  GameSeconds(kFrame);
  EXPECT_EQ(Count("Swimmer"), 1u);
  GameSeconds(1.5 - kFrame);
  EXPECT_EQ(Count("Swimmer"), 1u);
  GameSeconds(kFrame);
  EXPECT_EQ(Count("Swimmer"), 2u);
  // The templates carry no motion, so each fish is still where it was spawned: on the line x = 10,
  // at a height from -1.2 to 2.
  for (plat::GameObject* swimmer : engine().FindAllWithTag("Swimmer")) {
    EXPECT_EQ(swimmer->transform().position.x, 10.0f);
    EXPECT_GE(swimmer->transform().position.y, -1.2f);
    EXPECT_LE(swimmer->transform().position.y, 2.0f);
  }
}

TEST_F(SpawnerTest, NoFishWhileTheGameStandsStillAndMorePerRealSecondDuringAWarp) {
  MakeFishSpawner(3);
  engine().SetTimeScale(0.0f);
  scene_.RealSeconds(10.0);
  EXPECT_EQ(Count("Swimmer"), 0u);
  engine().SetTimeScale(2.5f);
  scene_.RealSeconds(4.0);  // 10 s of game time: fish at 1, 2.5, ... 8.5
  // Seven fish need 1 + 6 * 1.5 = 10 s, the whole span, so delays that added up from fish to fish
  // would show here as a missing one.
  EXPECT_EQ(Count("Swimmer"), 7u);
}

TEST_F(SpawnerTest, AfterStopSpawnNoFishAndAfterStartSpawnTheFirstComesASecondLater) {
  auto& spawner = MakeFishSpawner(3);
  scene_.Frames(1);
  GameSeconds(1.0);
  ASSERT_EQ(Count("Swimmer"), 1u);
  spawner.StopSpawn();
  GameSeconds(20.0);
  EXPECT_EQ(Count("Swimmer"), 1u);
  spawner.StartSpawn();
  // Read before another frame runs, so it is StartSpawn itself that must leave the height at 0.
  EXPECT_EQ(spawner.spawnYPos, 0.0f);
  GameSeconds(1.0 - kFrame);
  EXPECT_EQ(Count("Swimmer"), 1u);
  GameSeconds(kFrame);
  EXPECT_EQ(Count("Swimmer"), 2u);
}

// A progress value and how many entries, counted from the front of the spawn list, may be drawn at
// that progress.
struct ProgressCase {
  int fishProgress;
  std::size_t drawable;
};

class FishProgressTable : public SpawnerTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(FishProgressTable, OnlyTheFirstEntriesOfTheListAreEverDrawn) {
  const ProgressCase& c = GetParam();
  EXPECT_EQ(game::FishSpawner::DrawableCount(c.fishProgress), static_cast<int>(c.drawable));
  MakeFishSpawner(c.fishProgress);
  scene_.Frames(1);
  // The first fish comes at 1 s and 199 more follow at 1.5 s each, 200 draws by 299.5 s. So many
  // draws make it very unlikely that a drawable entry fails to turn up.
  GameSeconds(1.0 + 1.5 * 199);
  std::set<std::string> drawn;
  for (plat::GameObject* swimmer : engine().FindAllWithTag("Swimmer")) drawn.insert(swimmer->Name());
  std::set<std::string> expected;
  for (std::size_t i = 0; i < c.drawable; ++i) expected.insert("s" + std::to_string(i));
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(Count("Swimmer"), 200u);
}

// Only 1, 2 and 3 have counts of their own; values on either side of them, negative ones included,
// fall back to 4. With 3 the whole list of six is open.
INSTANTIATE_TEST_SUITE_P(Values, FishProgressTable,
                         testing::Values(ProgressCase{1, 2}, ProgressCase{2, 3}, ProgressCase{3, 6},
                                         ProgressCase{0, 4}, ProgressCase{4, 4}, ProgressCase{7, 4},
                                         ProgressCase{-1, 4}),
                         [](const testing::TestParamInfo<ProgressCase>& c) {
                           return testing_support::CaseName("progress " + std::to_string(c.param.fishProgress));
                         });

TEST_F(SpawnerTest, ObstaclesComeAfterRealTimePausesAlsoWhileTheGameIsStopped) {
  auto& obstacle = engine().AddTemplate({"rock", "obstacle", {}});
  auto& spawner = engine().CreateObject("ObstacleSpawner").AddComponent<game::ObstacleSpawner>();
  spawner.obstacles = {&obstacle};
  auto& low = engine().CreateObject("low");
  low.transform().position = {10.0f, -2.0f, 0.0f};
  auto& high = engine().CreateObject("high");
  high.transform().position = {10.0f, 2.0f, 0.0f};
  spawner.obstaclePositions = {&low, &high};
  // Stopped before the spawner's first frame, so game time is still exactly 0 at the end and only
  // real time can have ended the pauses.
  engine().SetTimeScale(0.0f);
  scene_.Frames(1);

  std::set<float> pauses;
  double pauseStarted = engine().time().realTime;
  for (std::size_t made = 0; made < 12; ++made) {
    // The pause and the position index are read while the pause runs, because both are drawn ahead
    // for the obstacle to come. Once it has come they may already belong to the next one.
    const float pause = spawner.Delay;
    pauses.insert(pause);
    const plat::Vec3 point =
        spawner.obstaclePositions[static_cast<std::size_t>(spawner.RandomPositionObstacle)]->WorldPosition();
    while (Count("obstacle") == made) scene_.Frames(1);
    ASSERT_EQ(Count("obstacle"), made + 1);
    const double waited = engine().time().realTime - pauseStarted;
    EXPECT_GE(waited, static_cast<double>(pause) - 1e-9);
    // The obstacle comes on the first frame at or after the end of its pause, so the wait is less
    // than one frame too long.
    EXPECT_LT(waited, static_cast<double>(pause) + kFrame);
    EXPECT_EQ(engine().FindAllWithTag("obstacle").back()->WorldPosition(), point);
    pauseStarted = engine().time().realTime;  // the next pause starts as this obstacle comes
  }
  // Twelve pauses must be enough for all three lengths to come up, and no other length may appear.
  EXPECT_EQ(pauses, (std::set<float>{15.0f, 25.0f, 35.0f}));
  EXPECT_EQ(engine().time().gameTime, 0.0);
}

TEST_F(SpawnerTest, ACoinSpawnerNotMarkedForDucksDrawsBothWaitsButNeverMakesADuck) {
  auto& coin = engine().AddTemplate({"coin", "Coin", {}});
  auto& duck = engine().AddTemplate({"duck", "Duck", {}});
  auto& spawner = engine().CreateObject("coins").AddComponent<game::CoinSpawnerRandom>();
  spawner.coinToSpawn = &coin;
  spawner.duckToSpawn = &duck;
  scene_.Frames(1);
  EXPECT_GE(spawner.RandomSec, 15);
  EXPECT_LE(spawner.RandomSec, 29);
  EXPECT_GE(spawner.RandomSec2, 25);
  EXPECT_LE(spawner.RandomSec2, 44);

  std::size_t coins = 0;
  for (int round = 0; round < 8; ++round) {
    // Read afresh each round, as a new wait is drawn when a coin comes. A wait of 15 s is 960
    // frames: no new coin after 959, one after the next.
    const int wait = spawner.RandomSec;
    GameSeconds(wait - kFrame);
    EXPECT_EQ(Count("Coin"), coins);
    GameSeconds(kFrame);
    ASSERT_EQ(Count("Coin"), ++coins);
    const plat::Vec3 at = engine().FindAllWithTag("Coin").back()->WorldPosition();
    EXPECT_EQ(at.x, 10.0f);
    EXPECT_EQ(at.y, spawner.RandomizeY);
    EXPECT_GE(at.y, -2.7f);
    EXPECT_LE(at.y, 1.3f);
  }
  // Eight coin waits last at least 8 * 15 = 120 s, well past the longest duck wait of 44 s, so a
  // duck would have had time to come.
  EXPECT_EQ(Count("Duck"), 0u);
}

TEST_F(SpawnerTest, ADuckSpawnerPutsItsDucksOnTheSurfaceAtTheRightEdge) {
  auto& duck = engine().AddTemplate({"duck", "Duck", {}});
  auto& spawner = engine().CreateObject("ducks").AddComponent<game::CoinSpawnerRandom>();
  spawner.duckToSpawn = &duck;
  spawner.isDuck = true;
  scene_.Frames(1);
  // The wait is read once, before the frames run, so a new draw made as the duck comes cannot
  // lengthen it.
  GameSeconds(spawner.RandomSec2);
  ASSERT_EQ(Count("Duck"), 1u);
  EXPECT_EQ(engine().FindWithTag("Duck")->WorldPosition(), (plat::Vec3{8.6f, 4.58f, 0.0f}));
  EXPECT_EQ(Count("Coin"), 0u);
}

TEST_F(SpawnerTest, TimedRemovalAndSwitchingRunOnGameTime) {
  auto& flagged = engine().CreateObject("flagged");
  auto& after = flagged.AddComponent<game::DestroyAfter>();
  after.XSecond = 2;
  auto& sunk = engine().CreateObject("sunk");
  auto& below = sunk.AddComponent<game::DestroyAfter>();
  below.BelowThisDistance = true;
  below.Distance = -4.0f;
  auto& effect = engine().CreateObject("effect");
  effect.AddComponent<game::destroyAfterCertainSecond>().Second = 1.75f;
  auto& panel = engine().CreateObject("panel");
  auto& switcher = panel.AddComponent<game::DeactiveAfterSeveralSecond>();
  // These references turn false once their object is destroyed, so the checks below need not touch
  // an object that is gone.
  const plat::ObjectRef flaggedRef(&flagged), sunkRef(&sunk), effectRef(&effect);

  scene_.Frames(1);  // game time 0 for all of them: the effect goes at 1.75
  GameSeconds(1.0);
  after.AfterXSecond = true;  // goes 2 s after the next frame: at 3
  switcher.Deactive(0.5f);    // at 1.5
  engine().SetTimeScale(0.0f);
  // Real time passes but game time stays at 1, so nothing falls due. These frames also let the
  // raised flag be noticed at exactly 1, which puts the removal at 3 rather than a frame later.
  scene_.RealSeconds(5.0);
  EXPECT_TRUE(effectRef && flaggedRef && panel.ActiveSelf());
  engine().SetTimeScale(1.0f);
  GameSeconds(0.5);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(effectRef);
  GameSeconds(0.25);
  EXPECT_FALSE(effectRef);
  // The countdown began when the flag was noticed, and clearing it at 1.75 does not stop it: the
  // object stays until 1.75 + 1.25 = 3.
  after.AfterXSecond = false;  // too late to call it off
  GameSeconds(1.25 - kFrame);
  EXPECT_TRUE(flaggedRef);
  GameSeconds(kFrame);
  EXPECT_FALSE(flaggedRef);

  EXPECT_TRUE(sunkRef);
  // Just past the limit of -4. This removal depends on height and not on a timer, so one frame is
  // enough.
  sunk.transform().position.y = -4.01f;
  scene_.Frames(1);
  EXPECT_FALSE(sunkRef);
}

TEST_F(SpawnerTest, ASecondCameraTakesOverWithItsAnimationAndHandsBack) {
  auto& main = engine().CreateObject("MainCamera");
  auto& mainCamera = main.AddComponent<plat::Camera>();
  auto& closeUp = engine().CreateObject("dieCamera");
  auto& closeCamera = closeUp.AddComponent<plat::Camera>();
  // The close-up starts with its camera and animation off, which leaves the main camera as the
  // only enabled one for the renderer to pick.
  closeCamera.SetEnabled(false);
  auto& animation = closeUp.AddComponent<plat::Animator>();
  animation.SetEnabled(false);
  auto& switcher = closeUp.AddComponent<game::DieKamerii>();
  switcher.MainCamera = &main;
  scene_.Frames(1);
  auto& renderer = engine().System<plat::Renderer>();
  EXPECT_EQ(renderer.ActiveCamera(), &mainCamera);
  switcher.Activate();
  // No frame runs between the switch and the checks, so the change of camera must take effect
  // within the call.
  EXPECT_EQ(renderer.ActiveCamera(), &closeCamera);
  EXPECT_FALSE(mainCamera.Enabled());
  EXPECT_TRUE(animation.Enabled());
  switcher.Deactive();
  EXPECT_EQ(renderer.ActiveCamera(), &mainCamera);
  EXPECT_FALSE(closeCamera.Enabled());
  // Handing back switches the cameras only; the close-up's animator stays enabled.
  EXPECT_TRUE(animation.Enabled());
}

}  // namespace
