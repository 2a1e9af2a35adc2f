#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "services/replay/ReplayFile.h"
#include "services/replay/ReplayStore.h"
#include "support/FreshFolder.h"
#include "support/RunProgram.h"

// A run recorded by the program replays to the same log and end record, and a file it cannot play
// exactly is refused with a message and its own exit code before anything is played.
namespace {

namespace fs = std::filesystem;
using testing_support::BuiltProgram;
using testing_support::FreshFolder;
using testing_support::RunProgram;

constexpr int kRefused = 4;
constexpr int kParted = 5;

// A data folder with a new save whose how-to was seen.
fs::path SavedFolder(const std::string& label) {
  const fs::path folder = FreshFolder("replay-" + label);
  const std::string save = (folder / "tolvo.games").string();
  EXPECT_EQ(RunProgram(BuiltProgram("driftscale-save"), {"new", save}).exitCode, 0);
  EXPECT_EQ(RunProgram(BuiltProgram("driftscale-save"), {"set", save, "isFirstTimeOpen=false"}).exitCode, 0);
  return folder;
}

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Recorded {
  testing_support::ProgramResult run;
  fs::path replay;
};

// The autoplay plays the last stage to its finish panel and leads on to the map; a key press and a
// focus loss come from outside on the way, and the report ends the program after the stage is left.
Recorded RecordFinishedRun() {
  const fs::path data = SavedFolder("finished");
  Recorded recorded;
  recorded.run = RunProgram(BuiltProgram("driftscale"),
                            {"--headless", "--record", "--autoplay", "--seed", "2", "--scene", "6Gameplay_5FrozenIceCube",
                             "--seconds", "900", "--key", "slot3@4", "--lose-focus-at", "30", "--data-dir", data.string(),
                             "--run-report", (data / "report.json").string()});
  const auto latest = game::ReplayStore(data).Latest();
  if (latest) recorded.replay = *latest;
  return recorded;
}

TEST(ReplayProgram, ARecordedRunPlaysAgainToTheSameLogAndEndRecord) {
  const Recorded recorded = RecordFinishedRun();
  ASSERT_EQ(recorded.run.exitCode, 0) << recorded.run.err;
  ASSERT_FALSE(recorded.replay.empty()) << "no replay kept";
  const game::ReplayRead read = game::ReadReplayFile(recorded.replay);
  ASSERT_TRUE(read.file) << read.message;
  EXPECT_EQ(read.file->stage, "frozenIceCube");
  EXPECT_EQ(read.file->endedBy, game::ReplayEnd::StageLeft);
  EXPECT_GT(read.file->distance, 100u);
  EXPECT_EQ(read.file->heights.size(), read.file->distance + 1);
  EXPECT_TRUE(game::ReplayStore(recorded.replay.parent_path().parent_path()).BestOf("frozenIceCube"));

  const auto played = RunProgram(BuiltProgram("driftscale"), {"--headless", "--replay", recorded.replay.string()});
  EXPECT_EQ(played.exitCode, 0) << played.err;
  EXPECT_NE(played.err.find("matches"), std::string::npos) << played.err;
  // The recorded program went on after the run's end (the report's two seconds): the replay stops
  // at the end, so its log is the recorded one's beginning.
  EXPECT_EQ(recorded.run.out.substr(0, played.out.size()), played.out);
  EXPECT_GT(played.out.size(), 1000u);
}

// A session from the hall: the map, the first stage chosen and played, and the program closed
// during the run. The replay holds the menus before the run and marks where it began.
TEST(ReplayProgram, ARunReachedThroughTheMenusReplaysWithThemAndClosesAsItDid) {
  const fs::path data = SavedFolder("session");
  const auto run = RunProgram(BuiltProgram("driftscale"),
                              {"--headless", "--record", "--autoplay", "--seed", "4", "--scene", "3Hall", "--tap",
                               "mapButton@1", "--tap", "choose@4", "--tap", "playButton@5", "--seconds", "40",
                               "--data-dir", data.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto latest = game::ReplayStore(data).Latest();
  ASSERT_TRUE(latest) << run.err;
  const game::ReplayFile replay = *game::ReadReplayFile(*latest).file;
  EXPECT_EQ(replay.startScene, "3Hall");
  EXPECT_EQ(replay.stage, "portOfSouthampton");
  EXPECT_EQ(replay.endedBy, game::ReplayEnd::ProgramClosed);
  EXPECT_GT(replay.runFirstFrame, 5u * 60u) << "the hall and the map come first";
  EXPECT_EQ(replay.frameCount, 40u * 60u);

  const auto played = RunProgram(BuiltProgram("driftscale"), {"--headless", "--replay", latest->string()});
  EXPECT_EQ(played.exitCode, 0) << played.err;
  EXPECT_EQ(played.out, run.out);
  EXPECT_EQ(played.err.find("scene 3Hall\nscene 5Map\nscene 6Gameplay_1PortOfSouthampton\n"), 0u) << played.err;
}

// A replay whose recorded end the game no longer reaches: its log or record differs.
TEST(ReplayProgram, SaysWhenARunNoLongerMatches) {
  const Recorded recorded = RecordFinishedRun();
  ASSERT_FALSE(recorded.replay.empty()) << recorded.run.err;
  struct Case {
    const char* name;
    void (*change)(game::ReplayFile&);
    const char* said;
  };
  const std::vector<Case> cases{
      {"log", [](game::ReplayFile& file) { file.logHash ^= 1; }, "log differs"},
      {"lines", [](game::ReplayFile& file) { file.logLines += 1; }, "lines where"},
      {"record", [](game::ReplayFile& file) { file.endRecordHash ^= 1; }, "save record at the end differs"},
  };
  for (const Case& c : cases) {
    game::ReplayFile file = *game::ReadReplayFile(recorded.replay).file;
    c.change(file);
    const fs::path changed = recorded.replay.parent_path() / (std::string(c.name) + ".replay");
    Write(changed, file.Encode());
    const auto played = RunProgram(BuiltProgram("driftscale"), {"--headless", "--replay", changed.string()});
    EXPECT_EQ(played.exitCode, kParted) << c.name << ": " << played.err;
    EXPECT_NE(played.err.find("no longer matches: "), std::string::npos) << c.name << ": " << played.err;
    EXPECT_NE(played.err.find(c.said), std::string::npos) << c.name << ": " << played.err;
  }
}

// Files this build cannot play exactly are refused before a frame is played.
TEST(ReplayProgram, RefusesAReplayItCannotPlayExactly) {
  const Recorded recorded = RecordFinishedRun();
  ASSERT_FALSE(recorded.replay.empty()) << recorded.run.err;
  const std::vector<std::uint8_t> good = Bytes(recorded.replay);
  const fs::path folder = recorded.replay.parent_path();
  const fs::path save = folder.parent_path() / "tolvo.games";

  game::ReplayFile otherBuild = *game::ReadReplay(good).file;
  otherBuild.build = "driftscale 0.1.0 emscripten 3.1.6 wasm32";
  game::ReplayFile changedStart = *game::ReadReplay(good).file;
  changedStart.startSave = Bytes(save);  // the record the run left, not the one it began from

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* said;
  };
  const std::vector<Case> cases{
      {"other-build", otherBuild.Encode(), "it was recorded by another build (driftscale 0.1.0 emscripten 3.1.6 wasm32; this is"},
      {"cut-off", {good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3)}, "it is damaged or cut off"},
      {"changed-start", changedStart.Encode(), "its starting save is not the one it was recorded from"},
      {"a-save", Bytes(save), "it is not a replay"},
      {"empty", {}, "it is not a replay"},
  };
  for (const Case& c : cases) {
    const fs::path file = folder / (std::string(c.name) + ".bad");
    Write(file, c.bytes);
    const auto played = RunProgram(BuiltProgram("driftscale"), {"--headless", "--replay", file.string()});
    EXPECT_EQ(played.exitCode, kRefused) << c.name << ": " << played.err;
    EXPECT_NE(played.err.find("cannot play the replay " + file.string() + ": " + c.said), std::string::npos)
        << c.name << ": " << played.err;
    EXPECT_EQ(played.out, "") << c.name << ": nothing is played";
  }
  const auto missing = RunProgram(BuiltProgram("driftscale"), {"--headless", "--replay", (folder / "none").string()});
  EXPECT_EQ(missing.exitCode, kRefused);
  EXPECT_NE(missing.err.find("there is no such file"), std::string::npos) << missing.err;
}

// scripts/replay-check: a folder of replays, one that matches, one that no longer does and one
// that is cut off; it names the two and fails.
TEST(ReplayCheck, ListsTheReplaysThatNoLongerMatch) {
  const Recorded recorded = RecordFinishedRun();
  ASSERT_FALSE(recorded.replay.empty()) << recorded.run.err;
  const fs::path folder = FreshFolder("replay-check");
  fs::copy_file(recorded.replay, folder / "good.replay");
  game::ReplayFile parted = *game::ReadReplayFile(recorded.replay).file;
  parted.endRecordHash ^= 1;
  Write(folder / "parted.replay", parted.Encode());
  const std::vector<std::uint8_t> good = Bytes(recorded.replay);
  Write(folder / "cut.replay", {good.begin(), good.begin() + 100});
  Write(folder / "not-a-replay.txt", {'h', 'i'});

  const auto checked = RunProgram(std::string(DRIFTSCALE_SOURCE_DIR) + "/scripts/replay-check",
                                  {folder.string(), BuiltProgram("driftscale")});
  EXPECT_EQ(checked.exitCode, 1) << checked.out << checked.err;
  EXPECT_NE(checked.out.find("NO LONGER MATCHES  " + (folder / "parted.replay").string() +
                             ": the save record at the end differs"),
            std::string::npos)
      << checked.out;
  EXPECT_NE(checked.out.find("REFUSED            " + (folder / "cut.replay").string() + ": it is damaged or cut off"),
            std::string::npos)
      << checked.out;
  EXPECT_EQ(checked.out.find("good.replay"), std::string::npos) << checked.out;
  EXPECT_NE(checked.out.find("1 match, 1 no longer match, 1 refused"), std::string::npos) << checked.out;
}

}  // namespace
