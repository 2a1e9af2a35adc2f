/*
 * Records each frame's step and outside events, and follows a stage run across those frames until
 * its replay is handed to a writer. FrameStarted settles the frame just played through AfterFrame
 * before it adds the new one, so counts and heights refer to played frames only. Each replay
 * carries the recording from the program's first frame, with runFirstFrame marking where its run
 * begins.
 */
#include "run/replay/ReplayRecorder.h"

#include <cmath>
#include <cstdio>

#include "core/StageTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "run/flow/GameplayProgression.h"
#include "services/replay/ReplayBytes.h"
#include "services/replay/ReplayStore.h"

namespace game {
namespace {

constexpr float kHeightUnits = 100.0f;  // hundredths of a world unit

}  // namespace

ReplayRecorder& ReplayRecorder::Attach(plat::Engine& engine, ReplayStart start) {
  return engine.AddSystem<ReplayRecorder>(std::move(start));
}

void ReplayRecorder::FrameStarted(plat::Engine& engine, double realSeconds, std::span<const plat::InputEvent> fromOutside) {
  if (frames_.Count() > 0) AfterFrame(engine);
  const std::optional<std::uint32_t> units = ReplayStep::Units(realSeconds);
  if (!units && !stepWarned_) {
    std::fprintf(stderr, "driftscale: a frame step of %.9f s is no whole replay unit; this run's replay will not match\n", realSeconds);
    stepWarned_ = true;
  }
  // A step that is no whole unit is rounded to the nearest one, so recording goes on after the
  // single warning.
  frames_.Add(units.value_or(static_cast<std::uint32_t>(std::llround(realSeconds * ReplayStep::kPerSecond))), fromOutside);
}

// Between two frames: the one just played ended a run when its scene replaced the run's, and began
// one when it was the first of a stage's scene.
void ReplayRecorder::AfterFrame(plat::Engine& engine) {
  // Comparing serials instead of scene names lets a restart of the same stage end the old run; the
  // code below can then begin the next in the same call.
  if (run_ && run_->sceneSerial != sceneSerial_) {
    Keep(ReplayEnd::StageLeft);
    run_.reset();
  }
  const StageInfo* stage = StageTable::FindByScene(engine.ActiveScene());
  // The frame just played is already counted: with 120 frames recorded, the run's first frame is
  // index 119.
  if (!run_ && stage != nullptr) run_ = Run{std::string(stage->id), frames_.Count() - 1, sceneSerial_, {}, 0};
  if (run_) Follow(engine, *run_);
}

// The fish's height at each metre the run reaches, taken in the frame the meter reaches it.
void ReplayRecorder::Follow(plat::Engine& engine, Run& run) const {
  const plat::GameObject* referee = engine.FindWithTag("gprog");
  const plat::GameObject* fish = engine.FindWithTag("Player");
  const auto* progression = referee != nullptr ? referee->GetComponent<GameplayProgression>() : nullptr;
  if (progression == nullptr || fish == nullptr) return;
  run.distance = progression->meterAmount;
  // A height of 1.234 becomes 123. If metres 0 to 3 are filled and the meter jumps to 5, entries 4
  // and 5 both get this height, so the index stays equal to the metre.
  const int height = static_cast<int>(std::lround(fish->transform().position.y * kHeightUnits));
  while (static_cast<int>(run.heights.size()) <= run.distance) run.heights.push_back(height);
}

// Only waits; a run still under way is kept by ProgramEnds, not here.
ReplayRecorder::~ReplayRecorder() { WaitForWrites(); }

void ReplayRecorder::ProgramEnds() {
  if (run_) Keep(ReplayEnd::ProgramClosed);
  run_.reset();
  WaitForWrites();
}

void ReplayRecorder::WaitForWrites() {
  // No future is valid until a first write has started.
  if (writing_.valid()) writing_.wait();
}

std::optional<ReplayFile> ReplayRecorder::RunSoFar(ReplayEnd end) const {
  if (!run_) return std::nullopt;
  ReplayFile replay;
  replay.runner = start_.runner;
  replay.seed = start_.seed;
  replay.flags = start_.flags;
  replay.startScene = start_.startScene;
  replay.startSave = start_.startSave;
  replay.startSaveHash = Fnv1a64(start_.startSave);
  replay.startPrefs = start_.startPrefs;
  replay.languages = start_.languages;
  replay.stage = run_->stage;
  replay.runFirstFrame = run_->firstFrame;
  replay.frameCount = frames_.Count();
  replay.endedBy = end;
  // Clamped first, since a negative distance would turn into a huge unsigned number.
  replay.distance = static_cast<std::uint64_t>(std::max(run_->distance, 0));
  replay.heights = run_->heights;
  replay.logLines = fingerprint_.LogLines();
  replay.logHash = fingerprint_.LogHash();
  replay.endRecordHash = ReplayFingerprint::RecordHash();
  replay.frames = frames_.Bytes();
  return replay;
}

void ReplayRecorder::Keep(ReplayEnd end) {
  std::optional<ReplayFile> replay = RunSoFar(end);
  if (!replay) return;
  // The closure owns its store and replay, so the thread shares no recorder state while the next
  // run records.
  const auto write = [store = ReplayStore(start_.dataFolder), replay = std::move(*replay)] {
    std::string error;
    if (!store.Keep(replay, error)) std::fprintf(stderr, "driftscale: the replay of this run could not be kept (%s)\n", error.c_str());
  };
  // Must precede the launch: assigning over writing_ would block too, but only after the new write
  // had started beside the old.
  WaitForWrites();
#ifdef __EMSCRIPTEN__
  write();
#else
  writing_ = std::async(std::launch::async, write);
#endif
}

}  // namespace game
