#include <gtest/gtest.h>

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
    GameDataManager& manager = engine_.CreateObject("GlobalManager").AddComponent<GameDataManager>();
    engine_.Step(1.0 / 60.0);
    return manager;
  }
  void WriteFile(const SaveData& data) { ASSERT_TRUE(file_.Write(data)); }
  Bytes FileBytes() const {
    std::ifstream in(file_.Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  SaveData FileRecord() const { return file_.Read().data.value_or(SaveData{}); }

  testing_support::LogCapture log_;
  plat::Engine engine_;
  SaveFile file_{engine_.System<plat::Device>().storage().Path() / "tolvo.games"};
};

TEST_F(GameDataManagerTest, FirstStartWritesANewRecordAtOnce) {
  ASSERT_FALSE(fs::exists(file_.Path()));
  GameDataManager& manager = CreateManager();
  ASSERT_TRUE(fs::exists(file_.Path()));
  EXPECT_TRUE(manager.SaveDataCreatedCompletely);
  const SaveData written = FileRecord();
  EXPECT_EQ(written.LastOpenTime.Kind(), DateTimeKind::Local);
  SaveData expected;  // 200 coins, 20 ducks, "FishyBoy" and "gun1" owned and chosen, slot 2 empty, ...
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
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(GameDataManagerTest, DamagedFileIsKeptAsideAndANewRecordStarts) {
  Bytes damaged = SaveStream::Encode(save_test::UnusualRecord());
  damaged.resize(damaged.size() - 1);
  std::ofstream(file_.Path(), std::ios::binary)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  GameDataManager& manager = CreateManager();
  std::ifstream aside(file_.DamagedPath(), std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), damaged);
  ASSERT_NE(manager.SaveData(), nullptr);
  EXPECT_EQ(manager.SaveData()->CoinAmount, 200);
  EXPECT_EQ(FileRecord(), *manager.SaveData());
  EXPECT_EQ(log_.Lines().size(), 1u);
}

TEST_F(GameDataManagerTest, RecordAskedForBeforeCreationIsNoneAndLaterLoads) {
  WriteFile(save_test::UnusualRecord());
  GameDataManager* manager = nullptr;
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
  manager.SaveData()->CoinAmount = 1;
  engine_.SendFocus(true);
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(GameDataManagerTest, SaveGameDataWritesTheSameWhateverItsFlag) {
  GameDataManager& manager = CreateManager();
  manager.SaveData()->DuckAmount = 99;
  manager.SaveGameData(true);
  const Bytes withFlag = FileBytes();
  manager.SaveGameData(false);
  EXPECT_EQ(FileBytes(), withFlag);
  EXPECT_EQ(FileRecord().DuckAmount, 99);
}

}  // namespace
