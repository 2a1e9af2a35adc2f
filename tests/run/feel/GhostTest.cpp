// The ghost of the best run, in the real stage scene played by the autoplay bot: a first run's
// fish heights are kept as the stage's best replay, and the same run played again has the ghost
// swim where that fish swam, meets nothing and changes nothing the game writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GhostSwitch.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "platform/device/Device.h"
#include "platform/device/StorageFolder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/bot/AutoplayBot.h"
#include "run/feel/GhostFish.h"
#include "run/flow/GameplayProgression.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageScenes.h"
#include "services/replay/ReplayStore.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

constexpr const char* kStage = "6Gameplay_2ArthurLake";
constexpr double kRunSeconds = 40.0;

// One program from its start: the persistent managers, a save past its first run, the stage
// played by the bot. Each run is a new engine, so two runs from the same start are the same run.
class StageRun {
 public:
  StageRun() {
    scenes::CreatePersistentManagers(engine());
    game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = false;
    game::PassData::Instance->fishSelected = "fango";
    game::PassData::Instance->stageSelected = "arthurLake";
  }
  plat::Engine& engine() { return scene_.engine(); }
  const plat::StorageFolder& Folder() { return engine().System<plat::Device>().storage(); }

  // Keeps `heights` (hundredths, metre 0 first) as the stage's best run.
  void KeepBest(const std::vector<int>& heights) {
    game::ReplayFile best;
    best.stage = "arthurLake";
    best.distance = heights.size() - 1;
    best.heights = heights;
    std::string error;
    ASSERT_TRUE(game::ReplayStore(Folder().Path()).Keep(best, error)) << error;
  }

  void Start() {
    scenes::RegisterStageScenes(engine());
    engine().LoadScene(kStage);
    scene_.Frames(1);
    game::AutoplayBot::Attach(engine());
    progression_ = engine().FindWithTag("gprog")->GetComponent<game::GameplayProgression>();
    Sample();
  }
  // One frame; then the fish's height is noted when the meter reached a new metre in it.
  void Frame() {
    seenByGhost_ = progression_->meterAmount;  // what the ghost reads in the coming frame
    scene_.Frames(1);
    Sample();
  }
  void Frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Frame();
  }

  float FishY() { return engine().FindWithTag("Player")->transform().position.y; }
  game::GhostFish* Ghost() {
    plat::GameObject* ghost = engine().FindByName("Ghost", true);
    return ghost != nullptr ? ghost->GetComponent<game::GhostFish>() : nullptr;
  }
  int Meter() const { return progression_->meterAmount; }
  int SeenByGhost() const { return seenByGhost_; }
  // The fish's height at the end of the frame its meter reached each metre (metre 0: the first
  // frame), in hundredths, as a replay keeps them.
  std::vector<int> Heights() const { return heights_; }
  float HeightWhenReached(int metre) const { return static_cast<float>(heights_.at(static_cast<std::size_t>(metre))) / 100.0f; }
  const std::vector<std::string>& LogLines() const { return log_.Lines(); }
  int TimesPlayed(const char* clip) { return engine().System<plat::AudioDevice>().TimesPlayed(clip); }

 private:
  void Sample() {
    while (static_cast<int>(heights_.size()) <= Meter()) heights_.push_back(static_cast<int>(std::lround(FishY() * 100.0f)));
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness scene_;
  game::GameplayProgression* progression_ = nullptr;
  std::vector<int> heights_;
  int seenByGhost_ = 0;
};

std::unique_ptr<StageRun> PlayedRun() {
  auto run = std::make_unique<StageRun>();
  run->Start();
  run->Frames(kRunSeconds);
  return run;
}

bool TouchesNothing(plat::GameObject& object) {
  if (object.GetComponent<plat::Collider2D>() != nullptr || object.GetComponent<plat::Rigidbody2D>() != nullptr) return false;
  for (plat::GameObject* child : object.Children()) {
    if (!TouchesNothing(*child)) return false;
  }
  return true;
}

TEST(Ghost, SwimsAtTheHeightsOfTheBestRunAndTheRunIsTheRunWithoutIt) {
  std::vector<std::string> firstLog;
  std::vector<int> heights;
  {
    const auto first = PlayedRun();
    firstLog = first->LogLines();
    heights = first->Heights();
  }
  ASSERT_GT(heights.size(), 60u);

  StageRun again;
  again.KeepBest(heights);
  again.Start();
  game::GhostFish* ghost = again.Ghost();
  ASSERT_NE(ghost, nullptr);
  EXPECT_TRUE(TouchesNothing(ghost->gameObject()));
  int checked = 0;
  for (int frame = 0; frame < static_cast<int>(kRunSeconds * 60.0); ++frame) {
    const int before = again.SeenByGhost();
    again.Frame();
    const float y = ghost->transform().position.y;
    if (ghost->Passed()) continue;  // the fish has reached the end of its best: the ghost fades away
    if (again.SeenByGhost() != before) {
      // The first frame it reads a new metre, it is where the fish was as it reached it.
      EXPECT_NEAR(y, again.HeightWhenReached(again.SeenByGhost()), 0.006f) << "metre " << again.SeenByGhost();
      ++checked;
    } else {
      // Between two metres it glides from the one height to the next.
      const auto best = [&heights](int metre) {
        return static_cast<float>(heights.at(std::min(static_cast<std::size_t>(metre), heights.size() - 1))) / 100.0f;
      };
      const float from = best(again.SeenByGhost());
      const float to = best(again.SeenByGhost() + 1);
      EXPECT_GE(y, std::min(from, to) - 0.006f);
      EXPECT_LE(y, std::max(from, to) + 0.006f);
    }
  }
  EXPECT_GT(checked, 60);
  EXPECT_EQ(again.Heights(), heights);    // the fish swam the very same run beside it
  EXPECT_EQ(again.LogLines(), firstLog);  // and the game wrote the very same lines
}

TEST(Ghost, WithTheSwitchOffNoGhostIsMade) {
  StageRun run;
  run.KeepBest(std::vector<int>(50, 120));
  game::GhostSwitch::Set(run.Folder(), false);
  run.Start();
  EXPECT_EQ(run.Ghost(), nullptr);
  EXPECT_EQ(run.engine().FindByName("GhostMarker", true), nullptr);
}

TEST(Ghost, PassingTheBestRunsEndTurnsThePennantGoldWithOneChimeAndTheGhostFadesAway) {
  StageRun run;
  constexpr int kBest = 12;
  run.KeepBest(std::vector<int>(kBest + 1, 150));
  run.Start();
  game::GhostFish* ghost = run.Ghost();
  ASSERT_NE(ghost, nullptr);
  auto* pennant = run.engine().FindByName("GhostMarker", true)->GetComponent<plat::SpriteRenderer>();
  const float startX = pennant->transform().position.x;
  EXPECT_GT(startX, 10.0f);  // out of sight ahead at first
  while (run.Meter() < kBest - 1) run.Frame();
  EXPECT_FALSE(ghost->Passed());
  EXPECT_NEAR(pennant->transform().position.x, ghost->fishX + 1.5f, 0.1f);  // one metre ahead
  EXPECT_EQ(pennant->picture, "art/world/ghost_marker");
  while (run.Meter() < kBest) run.Frame();
  run.Frame();
  EXPECT_TRUE(ghost->Passed());
  EXPECT_EQ(pennant->picture, "art/world/ghost_marker_passed");
  EXPECT_EQ(run.TimesPlayed("ghost_pass"), 1);
  run.Frames(static_cast<double>(game::GhostFish::kPassFade) + 0.1);
  EXPECT_FLOAT_EQ(ghost->body->color.a, 0.0f);
  run.Frames(10.0);
  EXPECT_EQ(run.TimesPlayed("ghost_pass"), 1);
  EXPECT_FALSE(pennant->gameObject().ActiveInHierarchy());  // gone past the left edge
}

}  // namespace
