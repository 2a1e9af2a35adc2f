// What recording a run costs. A stage run played headless by the autoplay bot, one frame of 1/60 s
// at a time as the headless runner steps it, with the replay recorder listening and without: the
// time of each frame is taken around Engine::Step alone, and the counters give the median and the
// 99th percentile of the measured frames (in microseconds). Both variants play the same run from
// the same seed, frame for frame; the recorder adds its frame (the step and events, the fish's
// height at each metre) to the frames' stream.
//
// The second benchmark keeps a run: the replay of a five-minute stage run encoded and written
// into the replays folder with the last runs pruned and the best compared, as at a run's end; the
// counter bytes is the file's size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/device/ScratchFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "run/bot/AutoplayBot.h"
#include "run/replay/ReplayRecorder.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "services/replay/ReplayStore.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmFrames = 120;
const std::string kStage = "6Gameplay_1PortOfSouthampton";

// A stage run under way, the autoplay playing, from a seeded engine and a save past its how-to.
class PlayedRun {
 public:
  explicit PlayedRun(bool recording) {
    plat::SetLogSink({});
    engine_.SetSceneTrace({});
    scenes::RegisterScenes(engine_);
    scenes::PrepareSceneStart(engine_, kStage);
    engine_.Step(0.0);  // the managers load the save record
    game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = false;
    if (recording) {
      game::ReplayStart start;
      start.seed = 11;
      start.dataFolder = folder_.Path();
      recorder_ = &game::ReplayRecorder::Attach(engine_, start);
    }
    engine_.LoadScene(kStage);
    game::AttachAutoplay(engine_);
    for (int i = 0; i < kWarmFrames; ++i) engine_.Step(kFrameSeconds);
  }

  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    engine_.Step(kFrameSeconds);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  game::ReplayRecorder* recorder() { return recorder_; }
  const std::filesystem::path& folder() const { return folder_.Path(); }

 private:
  plat::ScratchFolder folder_;
  plat::Engine engine_{plat::EngineConfig{.seed = 11}};
  game::ReplayRecorder* recorder_ = nullptr;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

void BM_StageFrame(benchmark::State& state) {
  PlayedRun run(state.range(0) != 0);
  std::vector<double> frames;
  for (auto _ : state) {
    const double seconds = run.Frame();
    frames.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["medianUs"] = Percentile(frames, 0.5) * 1e6;
  state.counters["p99Us"] = Percentile(frames, 0.99) * 1e6;
}
BENCHMARK(BM_StageFrame)->ArgName("recording")->Arg(0)->Arg(1)->UseManualTime()->Iterations(18000)->Unit(benchmark::kMicrosecond);

void BM_KeepRun(benchmark::State& state) {
  PlayedRun run(true);
  for (int i = 0; i < 5 * 60 * 60; ++i) run.Frame();
  const auto replay = run.recorder()->RunSoFar(game::ReplayEnd::StageLeft);
  if (!replay) {
    state.SkipWithError("no run under way");
    return;
  }
  const game::ReplayStore store(run.folder());
  for (auto _ : state) {
    std::string error;
    if (!store.Keep(*replay, error)) state.SkipWithError(error.c_str());
  }
  state.counters["bytes"] = static_cast<double>(replay->Encode().size());
}
BENCHMARK(BM_KeepRun)->Unit(benchmark::kMicrosecond);

}  // namespace
