/*
 * Replays a recording by feeding its frames to an engine and comparing fingerprints at the end.
 * The calls have an order: Open makes the player, an engine is built from Config, Start sets the
 * game up, StepFrame is repeated until it returns false, then Finish gives the verdict that
 * ReportVerdict turns into an exit code. The count of frames played ties these together, deciding
 * where the replay ends, where the run begins and whether the frames ran out early.
 */
#include "app/ReplayPlayer.h"

#include <cstdio>
#include <fstream>

#include "app/QuitSignals.h"
#include "core/save/SaveFile.h"
#include "platform/device/Preferences.h"
#include "services/replay/ReplayBytes.h"

namespace app {
namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // Empty bytes stand for a file the recorded program did not find or could not read, so none is
  // made.
  if (bytes.empty()) return;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

ReplayPlayer::Opened ReplayPlayer::Open(const std::filesystem::path& path) {
  game::ReplayRead read = game::ReadReplayFile(path);
  if (!read.file) return {nullptr, read.message};
  return Open(std::move(*read.file));
}

ReplayPlayer::Opened ReplayPlayer::Open(game::ReplayFile replay) {
  if (replay.Playable() != game::ReplayProblem::None) return {nullptr, game::WhyNotPlayable(replay)};
  return {std::unique_ptr<ReplayPlayer>(new ReplayPlayer(std::move(replay))), {}};
}

// `replay_` is declared before `frames_`, so the reader is built from the member already filled,
// not from the moved-from parameter. Both files must be written before Start, where the game reads
// them.
ReplayPlayer::ReplayPlayer(game::ReplayFile replay) : replay_(std::move(replay)), frames_(replay_.frames) {
  WriteFile(data_.Path() / SaveFile::kFileName, replay_.startSave);
  WriteFile(data_.Path() / plat::Preferences::kFileName, replay_.startPrefs);
}

plat::EngineConfig ReplayPlayer::Config() const {
  plat::EngineConfig config;
  config.seed = replay_.seed;
  return config;
}

// Recorded values replace those in `given`, and the rest pass through. An empty recorded scene
// leaves StartGame to choose its usual first one.
bool ReplayPlayer::Start(plat::Engine& engine, Backend backend, const RunOptions& given) {
  RunOptions options = given;
  options.seed = replay_.seed;
  options.seedGiven = true;
  options.scene = replay_.startScene;
  options.dataDir = data_.Path().string();
  options.autoplay = replay_.HasFlag(game::ReplayFlags::kAutoplay);
  options.randomTapper = replay_.HasFlag(game::ReplayFlags::kRandomTapper);
  options.record = false;
  return StartGame(engine, options, backend, &replay_);
}

bool ReplayPlayer::StepFrame(plat::Engine& engine) {
  if (AtEnd()) return false;
  const std::optional<game::ReplayFrame> frame = frames_.Next();
  if (!frame) {
    // The reader stopped before the promised count: with 600 frames recorded and 450 readable,
    // this makes Broken() true.
    frameEnded_ = true;
    return false;
  }
  // Events go in before the step, so that the frame they were recorded with is the one that
  // handles them.
  for (const plat::InputEvent& event : frame->events) engine.input().Push(event);
  engine.Step(game::ReplayStep::Seconds(frame->step));
  ++played_;
  return true;
}

void ReplayPlayer::SkipToRun(plat::Engine& engine) {
  // With a first run frame of 300 this plays frames 0 to 299; it also stops if the frames run out.
  while (played_ < replay_.runFirstFrame && StepFrame(engine)) {
  }
}

ReplayPlayer::Verdict ReplayPlayer::Finish(plat::Engine& engine) {
  // Quitting comes before the comparisons, so that what it logs or changes in the record counts in
  // them.
  if (replay_.endedBy == game::ReplayEnd::ProgramClosed) engine.SendAppQuit();
  // Line counts are compared before hashes because a differing count says more about what went
  // wrong.
  if (fingerprint_.LogLines() != replay_.logLines) {
    return {false, "the game's log has " + std::to_string(fingerprint_.LogLines()) + " lines where " +
                       std::to_string(replay_.logLines) + " were recorded"};
  }
  if (fingerprint_.LogHash() != replay_.logHash) return {false, "the game's log differs from the recorded one"};
  if (game::ReplayFingerprint::RecordHash() != replay_.endRecordHash) {
    return {false, "the save record at the end differs from the recorded one"};
  }
  return {true, {}};
}

int ReportVerdict(const std::string& file, const ReplayPlayer& player, const ReplayPlayer::Verdict& verdict) {
  // Asked before the verdict, so that a replay cut short is reported as damaged and not as a
  // mismatch.
  if (player.Broken()) {
    std::fprintf(stderr, "driftscale: cannot play the replay %s: it is damaged or cut off\n", file.c_str());
    return ReplayPlayer::kRefusedCode;
  }
  if (!verdict.matches) {
    std::fprintf(stderr, "driftscale: the replay %s no longer matches: %s\n", file.c_str(), verdict.parted.c_str());
    return ReplayPlayer::kPartedCode;
  }
  std::fprintf(stderr, "driftscale: the replay %s matches (%llu frames, %s, %llu m)\n", file.c_str(),
               static_cast<unsigned long long>(player.FramesPlayed()), player.replay().stage.c_str(),
               static_cast<unsigned long long>(player.replay().distance));
  return 0;
}

int RunReplayHeadless(const RunOptions& options) {
  ReplayPlayer::Opened opened = ReplayPlayer::Open(options.replay);
  if (!opened.player) {
    std::fprintf(stderr, "driftscale: cannot play the replay %s: %s\n", options.replay.c_str(), opened.refusal.c_str());
    return ReplayPlayer::kRefusedCode;
  }
  ReplayPlayer& player = *opened.player;
  // Declared after the player, so the engine is destroyed first, while the player's data folder
  // object still lives.
  plat::Engine engine(player.Config());
  if (!player.Start(engine, Backend::Headless)) return 2;
  while (player.StepFrame(engine)) {
    // A stopped replay has not reached its recorded end, so it returns 1 with no verdict.
    if (QuitSignals::Received()) return 1;
  }
  const ReplayPlayer::Verdict verdict = player.Finish(engine);
  return ReportVerdict(options.replay, player, verdict);
}

}  // namespace app
