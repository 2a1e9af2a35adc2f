#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameStart.h"
#include "app/RunOptions.h"
#include "platform/device/ScratchFolder.h"
#include "platform/engine/Engine.h"
#include "services/replay/ReplayFile.h"
#include "services/replay/ReplayFingerprint.h"
#include "services/replay/ReplayFrames.h"

namespace app {

// Plays a replay file again on an engine of the caller's (headless or in a window): the recorded
// program is started as it was (seed, first scene, bots, the device's traits) on a scratch data
// folder holding the starting save and preferences, so the player's own save is never touched,
// and each recorded frame is given its events and its step. At the end the log and the record
// are compared with the recorded ones.
class ReplayPlayer {
 public:
  static constexpr int kRefusedCode = 4;   // the file cannot be played by this build
  static constexpr int kPartedCode = 5;    // it played, and its end no longer matches

  struct Opened {
    std::unique_ptr<ReplayPlayer> player;
    std::string refusal;  // why not, when no player: "it is damaged or cut off", ...
  };
  // Reads the file and checks that this build can play it exactly.
  static Opened Open(const std::filesystem::path& path);
  // The same for a replay read already.
  static Opened Open(game::ReplayFile replay);

  // The engine's configuration for the replay (its seed).
  plat::EngineConfig Config() const;
  // Starts the recorded program on `engine` (made with Config()); false when it cannot start.
  // `given` lends what the recording does not decide (a screenshot, say).
  bool Start(plat::Engine& engine, Backend backend, const RunOptions& given = {});
  // Plays the next recorded frame; false when none is left (or the frames are broken: Broken()).
  bool StepFrame(plat::Engine& engine);
  // Plays, undrawn, the frames before the run's first (the menus of the recorded session).
  void SkipToRun(plat::Engine& engine);
  bool AtEnd() const { return played_ >= replay_.frameCount; }
  bool Broken() const { return frames_.Failed() || (frameEnded_ && played_ < replay_.frameCount); }
  std::uint64_t FramesPlayed() const { return played_; }
  const game::ReplayFile& replay() const { return replay_; }

  struct Verdict {
    bool matches = false;
    std::string parted;  // what no longer matches, when it does not
  };
  // After the last frame: the app quits when the recorded program was closed there, and the end
  // is compared with the recorded one.
  Verdict Finish(plat::Engine& engine);

 private:
  explicit ReplayPlayer(game::ReplayFile replay);

  game::ReplayFile replay_;
  plat::ScratchFolder data_;
  game::ReplayFingerprint fingerprint_;
  game::ReplayFrameReader frames_;
  std::uint64_t played_ = 0;
  bool frameEnded_ = false;
};

// --replay FILE: plays it headless or in a window (RunWindow), prints whether it matches and
// returns the exit code: 0 matches, kPartedCode no longer matches, kRefusedCode refused, 2 no start.
int RunReplayHeadless(const RunOptions& options);
// The verdict on standard error and the exit code for it.
int ReportVerdict(const std::string& file, const ReplayPlayer& player, const ReplayPlayer::Verdict& verdict);

}  // namespace app
