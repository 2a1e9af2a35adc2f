/*
 * Runs a GameDataManager inside an engine and compares the record it holds in memory with what is
 * in the save file. A test usually puts a file in place first and then creates the manager,
 * because loading is part of the manager's creation. Changes are made directly on the record
 * behind SaveData() and go to disk through SaveGameData, a loss of focus or a quit. The writing is
 * done away from the calling thread, so a test that reads the file must first wait, unless the
 * point is to show that the file is already there.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveStream.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "save/SaveTestStreams.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A time long before any test runs: a write stamps LastOpenTime afresh, well after it.
constexpr SaveDateTime kLongAgo = SaveDateTime::FromTicks(630'000'000'000'000'000, DateTimeKind::Utc);

class GameDataManagerTest : public testing::Test {
 protected:
  // Made as the persistent manager is, and run one frame: the engine tells only started components
  // of quitting and focus.
  GameDataManager& CreateManager() {
    // The engine holds the component; its address is kept so that FileBytes and FileRecord can
    // wait for its writes.
    manager_ = &engine_.CreateObject("GlobalManager").AddComponent<GameDataManager>();
    engine_.Step(1.0 / 60.0);
    return *manager_;
  }
  void WriteFile(const SaveData& data) { ASSERT_TRUE(file_.Write(data)); }
  // What is on disk once the writes asked for so far are done.
  Bytes FileBytes() {
    // Some tests look at the file before they create a manager, and then there are no writes to
    // wait for.
    if (manager_ != nullptr) manager_->WaitForWrites();
    return BytesOf(file_.Path());
  }
  // Does not wait for writes, so a test can use it to see the file as it is at that moment. A file
  // that cannot be opened gives no bytes.
  static Bytes BytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  SaveData FileRecord() {
    if (manager_ != nullptr) manager_->WaitForWrites();
    // A save that does not read as a record gives a default one here, so the expectations that
    // follow then compare against the starting values.
    return file_.Read().data.value_or(SaveData{});
  }

  // Members are built in this order and destroyed in reverse. The log capture is therefore in
  // place for the engine's whole life, and file_ can ask an engine that already exists for its
  // storage path.
  testing_support::LogCapture log_;
  plat::Engine engine_;
  SaveFile file_{engine_.System<plat::Device>().storage().Path() / "tolvo.games"};
  GameDataManager* manager_ = nullptr;
};

TEST_F(GameDataManagerTest, FirstStartWritesANewRecordAtOnce) {
  ASSERT_FALSE(fs::exists(file_.Path()));
  GameDataManager& manager = CreateManager();
  // Nothing waits for writes before this check, so the first record must be on disk by the time
  // CreateManager returns.
  ASSERT_TRUE(fs::exists(file_.Path()));
  EXPECT_TRUE(manager.SaveDataCreatedCompletely);
  const SaveData written = FileRecord();
  EXPECT_EQ(written.LastOpenTime.Kind(), DateTimeKind::Local);
  SaveData expected;  // 200 coins, 20 ducks, "FishyBoy" and "gun1" owned and chosen, slot 2 empty, ...
  // The open time comes from the clock and cannot be predicted; copying it lets the comparison
  // cover all the other fields.
  expected.LastOpenTime = written.LastOpenTime;
  EXPECT_EQ(written, expected);
  EXPECT_EQ(written.gun2Selected, "");
  ASSERT_NE(manager.SaveData(), nullptr);
  EXPECT_EQ(*manager.SaveData(), written);
}

TEST_F(GameDataManagerTest, LoadsTheRecordOfAnExistingFileAndLeavesTheFile) {
  const SaveData saved = save_test::UnusualRecord();
  WriteFile(saved);
  const Bytes before = FileBytes();
  GameDataManager& manager = CreateManager();
  ASSERT_NE(manager.SaveData(), nullptr);
  EXPECT_EQ(*manager.SaveData(), saved);
  // Equal bytes show that loading does not write the record back, not even with a new open time.
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(GameDataManagerTest, DamagedFileIsKeptAsideAndANewRecordStarts) {
  Bytes damaged = SaveStream::Encode(save_test::UnusualRecord());
  // One byte short is enough for the stream to count as damaged.
  damaged.resize(damaged.size() - 1);
  std::ofstream(file_.Path(), std::ios::binary)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  GameDataManager& manager = CreateManager();
  EXPECT_EQ(BytesOf(file_.DamagedPath()), damaged);
  EXPECT_FALSE(manager.SavingStopped());
  ASSERT_NE(manager.SaveData(), nullptr);
  EXPECT_EQ(manager.SaveData()->CoinAmount, 200);
  // With the damaged file out of the way the path is free again, and the new record is written
  // there at once.
  EXPECT_EQ(FileRecord(), *manager.SaveData());
  EXPECT_EQ(log_.Lines().size(), 1u);
}

TEST_F(GameDataManagerTest, RecordAskedForBeforeCreationIsNoneAndLaterLoads) {
  WriteFile(save_test::UnusualRecord());
  GameDataManager* manager = nullptr;
  // The pointer is set inside the build callback, so the same manager can be asked during the
  // build and again after LoadScene returns. CreateManager would not do, since it runs a frame
  // before handing the manager over.
  engine_.RegisterScene("Boot", [&](plat::Engine& engine) {
    manager = &engine.CreateObject("GlobalManager").AddComponent<GameDataManager>();
    EXPECT_EQ(manager->SaveData(), nullptr);  // its creation step runs after the build
    EXPECT_FALSE(manager->SaveDataCreatedCompletely);
  });
  engine_.LoadScene("Boot");
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->SaveData(), nullptr);
  EXPECT_EQ(*manager->SaveData(), save_test::UnusualRecord());
}

TEST_F(GameDataManagerTest, LosingFocusWritesChangesWithAFreshLocalOpenTime) {
  SaveData saved;
  saved.LastOpenTime = kLongAgo;
  WriteFile(saved);
  GameDataManager& manager = CreateManager();
  manager.SaveData()->CoinAmount = 777;
  const SaveDateTime before = SaveDateTime::LocalNow();
  engine_.SendFocus(false);
  const SaveData written = FileRecord();
  EXPECT_EQ(written.CoinAmount, 777);
  EXPECT_EQ(written.LastOpenTime.Kind(), DateTimeKind::Local);
  EXPECT_GE(written.LastOpenTime.Ticks(), before.Ticks());
  // The fresh time goes into the record in memory as well, not only into the copy that is written.
  EXPECT_EQ(written.LastOpenTime, manager.SaveData()->LastOpenTime);
}

TEST_F(GameDataManagerTest, QuittingWritesChangesWithAFreshLocalOpenTime) {
  SaveData saved;
  saved.LastOpenTime = kLongAgo;
  WriteFile(saved);
  GameDataManager& manager = CreateManager();
  manager.SaveData()->fish3_unlocked = true;
  engine_.SendAppQuit();
  const SaveData written = FileRecord();
  EXPECT_TRUE(written.fish3_unlocked);
  EXPECT_EQ(written.LastOpenTime.Kind(), DateTimeKind::Local);
  EXPECT_GT(written.LastOpenTime.Ticks(), kLongAgo.Ticks());
}

TEST_F(GameDataManagerTest, RegainingFocusWritesNothing) {
  GameDataManager& manager = CreateManager();
  const Bytes before = FileBytes();
  // Without this change a wrongly made write could leave equal bytes and go unnoticed.
  manager.SaveData()->CoinAmount = 1;
  engine_.SendFocus(true);
  EXPECT_EQ(FileBytes(), before);
}

// Everything one frame changes reaches the disk together, in one write at the end of the frame,
// away from the frame's own thread; quitting waits until it is there.
TEST_F(GameDataManagerTest, TheRequestsOfAFrameAreOneWriteAtItsEnd) {
  GameDataManager& manager = CreateManager();
  const Bytes before = BytesOf(file_.Path());
  manager.SaveData()->powerupHealthAmount = 4;
  manager.SaveGameData(false);
  manager.SaveData()->CoinAmount = 150;
  manager.SaveGameData(false);
  // No frame runs between the requests and this call, so WaitForWrites must itself start the write
  // that is still pending, and not just wait for one under way.
  manager.WaitForWrites();
  const SaveData written = file_.Read().data.value_or(SaveData{});
  EXPECT_EQ(written.powerupHealthAmount, 4);
  EXPECT_EQ(written.CoinAmount, 150);

  manager.SaveData()->CoinAmount = 100;
  manager.SaveGameData(false);
  // Reads through file_ because FileRecord would wait, and so bring about the very write that must
  // not have happened yet.
  EXPECT_EQ(file_.Read().data.value_or(SaveData{}).CoinAmount, 150);  // not before the frame ends
  engine_.Step(1.0 / 60.0);
  EXPECT_EQ(FileRecord().CoinAmount, 100);
  EXPECT_NE(BytesOf(file_.Path()), before);
}

TEST_F(GameDataManagerTest, QuittingReturnsOnlyOnceTheLastRecordIsOnDisk) {
  GameDataManager& manager = CreateManager();
  manager.SaveData()->CoinAmount = 4321;
  manager.SaveGameData(false);
  engine_.SendAppQuit();
  // Reads without waiting: the quit itself has to do that.
  EXPECT_EQ(file_.Read().data.value_or(SaveData{}).CoinAmount, 4321);
}

TEST_F(GameDataManagerTest, AFailedWriteIsLoggedOnTheGamesOwnThread) {
  GameDataManager& manager = CreateManager();
  fs::remove(file_.Path());
  fs::create_directory(file_.Path());  // nothing can replace a folder
  manager.SaveGameData(false);
  manager.WaitForWrites();
  // The line must be there once WaitForWrites returns, with no further frame needed to report the
  // failure.
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("not written"), std::string::npos) << log_.Lines()[0];
  EXPECT_TRUE(fs::is_directory(file_.Path()));
}

TEST_F(GameDataManagerTest, SaveGameDataWritesTheSameWhateverItsFlag) {
  GameDataManager& manager = CreateManager();
  manager.SaveData()->DuckAmount = 99;
  manager.SaveGameData(true);
  const Bytes withFlag = FileBytes();
  manager.SaveGameData(false);
  // The whole stream is compared, open time included, so neither the flag nor a new time stamp may
  // show in the second write.
  EXPECT_EQ(FileBytes(), withFlag);
  EXPECT_EQ(FileRecord().DuckAmount, 99);
}

}  // namespace

namespace {

// A save the game cannot use is never replaced: the game plays on a new record, writes nothing,
// quits without touching it, and says so.
struct UnusableSaveCase {
  const char* name;
  void (*make)(const fs::path& save);
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GameDataManagerUnusableTest : public GameDataManagerTest, public testing::WithParamInterface<UnusableSaveCase> {};

TEST_P(GameDataManagerUnusableTest, PlaysWithoutSavingAndLeavesTheFile) {
  GetParam().make(file_.Path());
  // symlink_status looks at the link and not at its target, so a link replaced by a plain file
  // would be noticed.
  const auto before = fs::symlink_status(file_.Path()).type();
  GameDataManager& manager = CreateManager();
  EXPECT_TRUE(manager.SavingStopped());
  ASSERT_NE(manager.SaveData(), nullptr);
  EXPECT_EQ(manager.SaveData()->CoinAmount, 200);
  manager.SaveData()->CoinAmount = 5;
  manager.SaveGameData(false);
  EXPECT_FALSE(manager.ReplaceSaveData(save_test::UnusualRecord()));  // a save brought back would be lost
  // The refused replacement must leave the record in play as it was.
  EXPECT_EQ(manager.SaveData()->CoinAmount, 5);
  engine_.SendFocus(false);
  engine_.SendAppQuit();
  EXPECT_EQ(fs::symlink_status(file_.Path()).type(), before);
  // Only the damaged case puts a regular file here. The others are not opened, since opening a
  // FIFO without a writer would block.
  if (before == fs::file_type::regular) {
    EXPECT_EQ(BytesOf(file_.Path()), (Bytes{'{', '}'}));
  }
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(file_.Path().parent_path())) entries.push_back(entry.path().filename().string());
  // 101 entries are the save, the folder ending in ".damaged" and the 99 folders numbered 2 to
  // 100. In the other cases the save stands alone, so no temporary or moved file was left.
  EXPECT_EQ(entries.size(), before == fs::file_type::regular ? 101u : 1u);
}

// Takes all 100 names a damaged save could be moved to: the plain ".damaged" and then "-2" to
// "-100". Each is a folder with another folder inside.
void DamagedWithEveryNameTaken(const fs::path& save) {
  std::ofstream(save, std::ios::binary) << "{}";
  fs::path aside = save;
  aside += ".damaged";
  fs::create_directories(aside / "full");
  for (int n = 2; n <= 100; ++n) {
    fs::path taken = aside;
    taken += "-" + std::to_string(n);
    fs::create_directories(taken / "full");
  }
}

// The device and the I/O error are reached through links, as creating a device node would need
// special rights. The last argument names each run after its case, so the first ends in "/Folder".
INSTANTIATE_TEST_SUITE_P(
    Saves, GameDataManagerUnusableTest,
    testing::Values(UnusableSaveCase{"Folder", [](const fs::path& save) { fs::create_directory(save); }},
                    UnusableSaveCase{"Fifo", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }},
                    UnusableSaveCase{"Device", [](const fs::path& save) { fs::create_symlink("/dev/null", save); }},
                    UnusableSaveCase{"InputOutputError", [](const fs::path& save) { fs::create_symlink("/proc/self/mem", save); }},
                    UnusableSaveCase{"DamagedAndNoNameToMoveItTo", DamagedWithEveryNameTaken}),
    [](const testing::TestParamInfo<UnusableSaveCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
