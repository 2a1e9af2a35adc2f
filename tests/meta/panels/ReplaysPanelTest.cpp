// The hall's Replays panel, pressed in the real hall: the runs kept beside the save, the speed the
// watching starts at, the request to watch, and on a device that hands files over (the page, here
// the recording file transfer) the export and import of a replay.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "meta/panels/MenuSceneFixture.h"
#include "meta/panels/ReplaysPanel.h"
#include "platform/device/recording/RecordingFileTransfer.h"
#include "platform/engine/SessionRequest.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "services/replay/ReplayBytes.h"
#include "services/replay/ReplayStore.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using game::ReplaysPanel;

// A run this build plays again: its start is what it says it is.
game::ReplayFile KeptRun(const char* stage, std::uint64_t distance) {
  // The build is left at its default, which the panel accepts as its own. The heights run from 0
  // to the distance inclusive, so 412 gives 413 entries, and the hash is taken from the start save
  // so that the two agree. The refusal cases below each spoil one of these.
  game::ReplayFile run;
  run.stage = stage;
  run.distance = distance;
  run.heights.assign(distance + 1, 40);
  run.startSave = {1, 2, 3};
  run.startSaveHash = game::Fnv1a64(run.startSave);
  return run;
}

// The braces still pick the vector's range constructor, since stream iterators do not convert to
// bytes. A file that cannot be opened gives an empty result.
Bytes FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplaysPanelTest : public game_test::MenuSceneFixture {
 protected:
  // Set for every test here; a test that needs it off clears it before opening the panel.
  ReplaysPanelTest() { Session().watchable = true; }  // as the window and the page say
  plat::SessionRequest& Session() { return engine().System<plat::SessionRequest>(); }
  game::ReplayStore Store() { return game::ReplayStore(engine().System<plat::Device>().storage().Path()); }
  // A failed assertion leaves only this helper, so the calling test goes on and fails further down
  // as well.
  void Keep(const game::ReplayFile& run) {
    std::string error;
    ASSERT_TRUE(Store().Keep(run, error)) << error;
  }
  // Loads the hall afresh each time, so runs must be kept and the session's flag set before this
  // call for the list to show them.
  void OpenReplays() {
    StartIn("3Hall");
    Press("replaysButton");
    Seconds(0.4);
  }
  std::string Text(const std::string& row, const char* part) {
    return Find(row).FindChild(part)->GetComponent<plat::Label>()->text;
  }
  bool Pressable(const std::string& control) { return Find(control).GetComponent<plat::Button>()->Pressable(); }
  // The cast is to a reference, so a device with another kind of file transfer throws instead of
  // giving null.
  plat::RecordingFileTransfer& Transfer() {
    return dynamic_cast<plat::RecordingFileTransfer&>(engine().System<plat::Device>().fileTransfer());
  }
  std::string Status() { return Find("ReplayTransferStatus").GetComponent<plat::Label>()->text; }
  // The file has to be in place before the press, because the press is what makes the panel ask
  // for one. One more frame follows the one Press runs before the status is read.
  void Import(Bytes file) {
    Transfer().toChoose = std::move(file);
    Press("ImportReplayBtn");
    scene_.Frames(1);
  }
};

// Two runs fill three rows: the second run kept is both the last run and its stage's best, so it
// is listed twice. Arthur Lake was kept first yet comes after Port of Southampton, which shows
// that the best runs do not follow the order of keeping.
TEST_F(ReplaysPanelTest, ListsTheLastRunAndEachStagesBestAndAsksToWatchOneAtTheSpeedChosen) {
  Keep(KeptRun("arthurLake", 412));
  Keep(KeptRun("portOfSouthampton", 97));
  OpenReplays();
  EXPECT_FALSE(Shown("NoReplays"));
  EXPECT_EQ(Text("ReplayRow0", "title"), "Last run");
  EXPECT_EQ(Text("ReplayRow0", "detail"), "Port of Southampton, 97 m");
  EXPECT_EQ(Text("ReplayRow1", "title"), "Best run");  // the stages in map order
  EXPECT_EQ(Text("ReplayRow1", "detail"), "Port of Southampton, 97 m");
  EXPECT_EQ(Text("ReplayRow2", "detail"), "Arthur Lake, 412 m");
  EXPECT_FALSE(Shown("ReplayRow3"));

  Press("Speed2xBtn");
  Press("WatchReplay2Btn");
  ASSERT_TRUE(Session().Asked().has_value());
  EXPECT_EQ(*Session().Asked(), (plat::SessionRequest::Watch{*Store().BestOf("arthurLake"), 2}));
  // A later request replaces the one before it, with the newly chosen speed: the file is now the
  // last run's and the speed 4.
  Press("Speed4xBtn");
  Press("WatchReplay0Btn");
  EXPECT_EQ(*Session().Asked(), (plat::SessionRequest::Watch{*Store().Latest(), 4}));
}

TEST_F(ReplaysPanelTest, NoRunsKeptSaysHowToGetOne) {
  OpenReplays();
  EXPECT_TRUE(Shown("NoReplays"));
  EXPECT_FALSE(Shown("ReplayRow0"));
}

// Another build's run is listed, and cannot be watched; nor can any where the program plays none.
TEST_F(ReplaysPanelTest, ARunThisBuildCannotPlayAgainOrAProgramThatPlaysNoneCannotBeWatched) {
  // Only the build differs; the start save and its hash still agree, so nothing else can be why
  // the run is barred.
  game::ReplayFile other = KeptRun("arthurLake", 30);
  other.build = "driftscale 0.0.1 clang 99 riscv";
  Keep(other);
  OpenReplays();
  EXPECT_EQ(Text("ReplayRow0", "detail"), "Arthur Lake, 30 m");
  EXPECT_FALSE(Pressable("WatchReplay0Btn"));
  Press("WatchReplay0Btn");
  EXPECT_FALSE(Session().Asked().has_value());

  // Row 0 is now a run of this build, which leaves the session's flag as the only reason the
  // button is barred.
  Keep(KeptRun("arthurLake", 40));
  Session().watchable = false;
  OpenReplays();
  EXPECT_FALSE(Pressable("WatchReplay0Btn"));
}

// The single run fills both row 0 and row 1, so the offered name is what tells that the best run's
// file was taken and not the last run's.
TEST_F(ReplaysPanelTest, ExportHandsOverTheRowsFileUnderItsOwnName) {
  Keep(KeptRun("arthurLake", 412));
  OpenReplays();
  Press("ExportReplay1Btn");
  ASSERT_EQ(Transfer().offered.size(), 1u);
  EXPECT_EQ(Transfer().offered[0].name, "best-arthurLake.replay");
  EXPECT_EQ(Transfer().offered[0].bytes, FileBytes(*Store().BestOf("arthurLake")));
}

TEST_F(ReplaysPanelTest, AnImportedReplayIsKeptAndListedFirst) {
  OpenReplays();
  const Bytes brought = KeptRun("sphinxOase", 250).Encode();
  Import(brought);
  // The panel asks for a file once and passes on the largest size a replay may have.
  EXPECT_EQ(Transfer().choices, std::vector<std::size_t>{game::ReplayFile::kMostBytes});
  EXPECT_EQ(Status(), "Replay brought in: Sphinx Oase, 250 m");
  EXPECT_EQ(Text("ReplayRow0", "title"), "Brought in");
  EXPECT_TRUE(Pressable("WatchReplay0Btn"));
  // The imported file is stored byte for byte, not encoded anew.
  EXPECT_EQ(FileBytes(Store().Folder() / "imported.replay"), brought);
  Press("WatchReplay0Btn");
  EXPECT_EQ(Session().Asked()->file, Store().Folder() / "imported.replay");
}

// One refused import: the bytes are made by a function when the test runs, and the reason is the
// middle part of the status line, without its full stop.
struct Refused {
  const char* name;
  std::function<Bytes()> file;
  std::string why;
};

class ReplayImportRefusal : public ReplaysPanelTest, public testing::WithParamInterface<Refused> {};

TEST_P(ReplayImportRefusal, IsToldAndChangesNothing) {
  Keep(KeptRun("arthurLake", 50));
  OpenReplays();
  // Counted beforehand so that only the sound of this refusal is measured.
  const int refusals = TimesPlayed("not_enough");
  Import(GetParam().file());
  EXPECT_EQ(Status(), "That file cannot be watched: " + GetParam().why + ". Nothing was changed.");
  EXPECT_EQ(TimesPlayed("not_enough"), refusals + 1);
  EXPECT_FALSE(std::filesystem::exists(Store().Folder() / "imported.replay"));
  // An accepted import would have taken this first row as "Brought in".
  EXPECT_EQ(Text("ReplayRow0", "title"), "Last run");
}

// Half of a valid encoding is still recognised as a replay, so the reason differs from that for a
// file of another kind.
Bytes CutOff() {
  Bytes bytes = KeptRun("arthurLake", 80).Encode();
  bytes.resize(bytes.size() / 2);
  return bytes;
}

Bytes OtherBuild() {
  game::ReplayFile run = KeptRun("arthurLake", 80);
  run.build = "driftscale 0.0.1 clang 99 riscv";
  return run.Encode();
}

// The hash stays that of the save {1, 2, 3} while the save becomes {9, 9}, so the two no longer
// match.
Bytes OtherStart() {
  game::ReplayFile run = KeptRun("arthurLake", 80);
  run.startSave = {9, 9};
  return run.Encode();
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayImportRefusal,
    testing::Values(Refused{"CutOff", CutOff, "it is damaged or cut off"},
                    Refused{"ASaveFile", [] { return Bytes{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0}; }, "it is not a replay"},
                    Refused{"Empty", [] { return Bytes{}; }, "it is not a replay"},
                    Refused{"AnotherBuilds", OtherBuild,
                            "it was recorded by another build (driftscale 0.0.1 clang 99 riscv; this is " +
                                game::ReplayFile::ThisBuild() + ")"},
                    Refused{"AnotherStart", OtherStart, "its starting save is not the one it was recorded from"}),
    [](const testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

}  // namespace
