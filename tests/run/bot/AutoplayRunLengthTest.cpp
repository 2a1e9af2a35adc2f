#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "run/bot/AutoplayBot.h"
#include "platform/present/ui/Label.h"
#include "run/flow/FinishedPanel.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "scenes/stage/StageCatalogue.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

constexpr double kMinute = 60.0;
// Past this the bot's run is taken never to end. The bot's first runs, buying a revive whenever
// its coins allow, were measured at 10 to 29 minutes on the five stages (seeds 1 to 3).
constexpr double kLongest = 60.0 * kMinute;

struct RunEnd {
  bool onTheMap = false;
  double seconds = 0.0;  // real time from the start of the run to the map
  std::string shown;     // the finish panel's distance, as it opened: "152m"
  int gamePlayed = 0;
  int bestDistance = 0;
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
  RunEnd end;
  while (engine.time().realTime < kLongest && engine.ActiveScene() != "5Map") {
    harness.Frames(1);
    const auto* finish = engine.FindComponent<game::FinishedPanel>();
    if (finish && finish->gameObject().ActiveInHierarchy() && end.shown.empty()) end.shown = finish->DistanceText->text;
  }
  const SaveData& record = *game::GlobalManager::Instance->DATA->SaveData();
  end.onTheMap = engine.ActiveScene() == "5Map";
  end.seconds = engine.time().realTime;
  end.gamePlayed = record.gamePlayed;
  end.bestDistance = BestDistance(record, scene);
  return end;
}

// What the game promises of a first run, however long a player makes it last: when it ends it
// leads to the map, it is counted as one game played, and the distance the finish panel showed as
// it opened is the stage's best.
class AutoplayRunLength : public testing::TestWithParam<std::size_t> {};

TEST_P(AutoplayRunLength, AFirstRunEndsOnTheMapCountedWithItsDistanceAsTheBest) {
  const std::string scene = scenes::StageCatalogue()[GetParam()].scene;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const RunEnd end = PlayFirstRun(scene, seed);
    ASSERT_TRUE(end.onTheMap) << "the run never reached the map in " << end.seconds << " s";
    EXPECT_EQ(end.gamePlayed, 1);
    EXPECT_GT(end.bestDistance, 0);
    EXPECT_EQ(end.shown, std::to_string(end.bestDistance) + "m");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, AutoplayRunLength, testing::Range<std::size_t>(0, scenes::StageCatalogue().size()),
                         [](const testing::TestParamInfo<std::size_t>& stage) {
                           return scenes::StageCatalogue()[stage.param].scene;
                         });

}  // namespace
