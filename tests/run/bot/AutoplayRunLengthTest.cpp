#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "run/bot/AutoplayBot.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "scenes/stage/StageCatalogue.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

constexpr double kMinute = 60.0;
constexpr double kLongest = 20.0 * kMinute;  // past this the bot's run is taken never to end

struct RunEnd {
  double seconds = 0.0;  // real time from the start of the run to the map
  int gamePlayed = 0;
  int bestDistance = 0;
  int fishAte = 0;
  int rocketFired = 0;
};

int BestDistance(const SaveData& record, const std::string& scene) {
  const std::array<int, 5> best{record.portOfSouthampton_distance, record.arthurLake_distance,
                                record.sphinxOase_distance, record.sonOfKrakatoa_distance,
                                record.frozenIceCube_distance};
  const auto stages = scenes::StageCatalogue();
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (stages[i].scene == scene) return best[i];
  }
  return -1;
}

// A new player's first run of a stage, played by the whole autoplay from a new save as the
// runner's --autoplay plays it: from the stage to the finish panel and on to the map.
RunEnd PlayFirstRun(const std::string& scene, std::uint32_t seed) {
  testing_support::LogCapture quiet;
  plat::EngineConfig config;
  config.seed = seed;
  testing_support::SceneHarness harness(config);
  plat::Engine& engine = harness.engine();
  scenes::RegisterScenes(engine);
  scenes::PrepareSceneStart(engine, scene);
  engine.LoadScene(scene);
  game::AttachAutoplay(engine);
  while (engine.time().realTime < kLongest && engine.ActiveScene() != "5Map") harness.Frames(1);
  const SaveData& record = *game::GlobalManager::Instance->DATA->SaveData();
  return {engine.ActiveScene() == "5Map" ? engine.time().realTime : kLongest, record.gamePlayed,
          BestDistance(record, scene), record.fishAte, record.rocketFired};
}

// How long a decent player's first run lasts on each stage: long enough to be worth playing, over
// within ten minutes on the whole (a lucky run that buys revive after revive may go on longer),
// and counted in the save when it ends.
class AutoplayRunLength : public testing::TestWithParam<std::size_t> {};

TEST_P(AutoplayRunLength, AFirstRunLastsAFewMinutesAndEndsOnTheMapCounted) {
  const std::string scene = scenes::StageCatalogue()[GetParam()].scene;
  std::array<double, 3> lengths{};
  for (std::uint32_t seed = 1; seed <= lengths.size(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const RunEnd end = PlayFirstRun(scene, seed);
    EXPECT_LT(end.seconds, kLongest) << "the run never reached the map";
    EXPECT_GT(end.seconds, 2.5 * kMinute);
    EXPECT_EQ(end.gamePlayed, 1);
    EXPECT_GT(end.bestDistance, 150);
    EXPECT_GT(end.fishAte, 0);
    EXPECT_GT(end.rocketFired, 0);
    lengths[seed - 1] = end.seconds;
  }
  std::sort(lengths.begin(), lengths.end());
  const std::string seen = "runs of " + std::to_string(lengths[0]) + ", " + std::to_string(lengths[1]) + " and " +
                           std::to_string(lengths[2]) + " s";
  EXPECT_GT(lengths[1], 3.0 * kMinute) << seen;
  EXPECT_LT(lengths[1], 10.0 * kMinute) << seen;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, AutoplayRunLength, testing::Range<std::size_t>(0, 5));

}  // namespace
