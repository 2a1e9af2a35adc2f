#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "services/replay/ReplayFile.h"
#include "services/replay/ReplayFingerprint.h"
#include "services/replay/ReplayFrames.h"

namespace plat {
class Engine;
}  // namespace plat

namespace game {

// What a program was started with, for its replays.
struct ReplayStart {
  ReplayRunner runner = ReplayRunner::Headless;
  std::uint32_t seed = 0;
  std::uint8_t flags = 0;
  std::string startScene;
  std::vector<std::uint8_t> startSave;
  std::vector<std::uint8_t> startPrefs;
  std::vector<std::string> languages;
  std::filesystem::path dataFolder;  // the replays are kept in its "replays" folder
};

// Records the program from its first frame: each frame's step and the events pushed from outside
// the loop. When a stage run ends (its scene is replaced, or the program closes during it) the
// recording so far becomes a replay of that run, kept by ReplayStore, with the fish's height at
// each metre and the log and record the end must match. It only watches: a run plays the same
// with it as without it. The replay is taken at the run's end and written on a thread of its own
// (on the page, which has one thread, at once: its files are in memory), one after the other.
class ReplayRecorder : public plat::EngineSystem {
 public:
  explicit ReplayRecorder(ReplayStart start) : start_(std::move(start)) {}
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Puts a recorder into the engine; the runner calls it before the first frame.
  static ReplayRecorder& Attach(plat::Engine& engine, ReplayStart start);

  void FrameStarted(plat::Engine& engine, double realSeconds, std::span<const plat::InputEvent> fromOutside) override;
  void SceneChanged(plat::Engine& /*engine*/) override { ++sceneSerial_; }
  // The program ends, after its app-quit hooks: a run under way is kept, as closed, and every
  // replay is on disk when this returns.
  void ProgramEnds();

  // The replay the run under way would give if it ended now; none outside a run.
  std::optional<ReplayFile> RunSoFar(ReplayEnd end) const;
  std::uint64_t FramesRecorded() const { return frames_.Count(); }

 private:
  struct Run {
    std::string stage;
    std::uint64_t firstFrame = 0;
    std::uint64_t sceneSerial = 0;
    std::vector<int> heights;
    int distance = 0;
  };

  void AfterFrame(plat::Engine& engine);
  void Follow(plat::Engine& engine, Run& run) const;
  void Keep(ReplayEnd end);
  void WaitForWrites();

  ReplayStart start_;
  ReplayFingerprint fingerprint_;
  ReplayFrameWriter frames_;
  std::optional<Run> run_;
  std::uint64_t sceneSerial_ = 0;
  bool stepWarned_ = false;
  std::future<void> writing_;
};

}  // namespace game
