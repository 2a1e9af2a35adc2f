#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Which runner played the recorded program, and how its device looked to the game.
enum class ReplayRunner : std::uint8_t { Headless = 0, Window = 1, Page = 2 };

// What the program was started with beyond its seed: the bots (part of the game, so a replay runs
// them again) and the device's traits the screens follow.
struct ReplayFlags {
  static constexpr std::uint8_t kAutoplay = 1;
  static constexpr std::uint8_t kRandomTapper = 2;
  static constexpr std::uint8_t kKeysAndMouse = 4;  // the device has a keyboard and a mouse
  static constexpr std::uint8_t kKeyCaps = 8;       // the controls show their keys
  static constexpr std::uint8_t kFileTransfer = 16;  // the settings panel offers export and import
};

// How the run inside the recording ended.
enum class ReplayEnd : std::uint8_t { StageLeft = 0, ProgramClosed = 1 };

// Why a file cannot be played.
enum class ReplayProblem { None, NotAReplay, NewerVersion, Damaged, OtherBuild, StartChanged };

// One replay: a program from its start up to the end of one stage run, played again exactly from
// its seed, its starting save and preferences, and each frame's step and outside input events (the
// frames, as ReplayFrameWriter writes them). The run inside it is marked, and carries what a ghost
// needs (the fish's height at each metre) and what the end must match (the log and the record).
// The file: "DSREPLAY", a version, the header, the frames, and a fingerprint of all before it.
struct ReplayFile {
  static constexpr std::uint64_t kVersion = 1;
  static constexpr std::size_t kMostBytes = std::size_t{64} << 20;  // anything larger is not read

  std::string build = ThisBuild();
  ReplayRunner runner = ReplayRunner::Headless;
  std::uint32_t seed = 0;
  std::uint8_t flags = 0;
  std::string startScene;  // empty: the start-up scene
  std::vector<std::uint8_t> startSave;   // "tolvo.games" as the program found it; empty: none
  std::uint64_t startSaveHash = 0;       // of startSave
  std::vector<std::uint8_t> startPrefs;  // "preferences.json" as found; empty: none
  std::vector<std::string> languages;    // the device's languages, most wanted first
  std::string stage;                     // stage id of the run
  std::uint64_t runFirstFrame = 0;
  std::uint64_t frameCount = 0;
  ReplayEnd endedBy = ReplayEnd::StageLeft;
  std::uint64_t distance = 0;
  std::vector<int> heights;  // the fish's transform y at metres 0, 1, ..., in hundredths of a unit
  std::uint64_t logLines = 0;
  std::uint64_t logHash = 0;
  std::uint64_t endRecordHash = 0;
  std::vector<std::uint8_t> frames;

  // "driftscale 0.1.0 gcc 12.2.0 x86_64": the version, compiler and machine, what makes a run's
  // arithmetic differ (not the commit: a replay of an older commit plays, and says where it parts).
  static std::string ThisBuild();

  std::vector<std::uint8_t> Encode() const;
  bool HasFlag(std::uint8_t flag) const { return (flags & flag) != 0; }
  // OtherBuild or StartChanged when this build cannot play it exactly; None when it can.
  ReplayProblem Playable() const;
};

struct ReplayRead {
  std::optional<ReplayFile> file;
  ReplayProblem problem = ReplayProblem::None;
  std::string message;  // why not, for the player; empty when read
};

// Reads a replay's bytes: NotAReplay, NewerVersion or Damaged (cut off, changed, or its parts do
// not read) with a message, or the file (whatever build made it: a ghost needs no playing).
ReplayRead ReadReplay(std::span<const std::uint8_t> bytes);
// The same for a file (one that cannot be read, or is larger than kMostBytes, is NotAReplay).
ReplayRead ReadReplayFile(const std::filesystem::path& path);
// The message for a file this build cannot play (Playable()).
std::string WhyNotPlayable(const ReplayFile& file);

}  // namespace game
