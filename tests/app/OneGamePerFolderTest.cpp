#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/save/SaveFile.h"
#include "support/FreshFolder.h"
#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BuiltProgram;
using testing_support::RunningProgram;
using testing_support::RunProgram;

constexpr SaveDateTime kLongAgo = SaveDateTime::FromTicks(630'000'000'000'000'000, DateTimeKind::Local);

class GameProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    base_ = testing_support::FreshFolder("process");
    data_ = base_ / "data";
    fs::create_directories(data_);
    SaveData saved;
    saved.CoinAmount = 4242;
    saved.LastOpenTime = kLongAgo;
    ASSERT_TRUE(SaveFile(data_ / "tolvo.games").Write(saved));
  }
  void TearDown() override { fs::remove_all(base_); }

  // A long headless game on the data folder, once it shows the title. The start-up scene is traced
  // before its managers are made, and so before the save is loaded: a test that changes the folder
  // under a game waits until the game has read it.
  std::unique_ptr<RunningProgram> StartLongGame(const std::string& name) {
    auto game = std::make_unique<RunningProgram>(
        BuiltProgram("driftscale"), std::vector<std::string>{"--headless", "--seconds", "100000", "--data-dir", data_.string()},
        (base_ / name).string());
    constexpr std::string_view kTitle = "scene 2Home";
    for (int wait = 0; wait < 800 && game->ErrSoFar().find(kTitle) == std::string::npos; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_NE(game->ErrSoFar().find(kTitle), std::string::npos) << "the game did not reach the title";
    return game;
  }
  std::string SaveBytes() const {
    std::ifstream in(data_ / "tolvo.games", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  SaveData Saved() const { return SaveFile(data_ / "tolvo.games").Read().data.value_or(SaveData{}); }

  fs::path base_;
  fs::path data_;
};

// The game that quit last used to write its older record over the other's progress.
TEST_F(GameProcessTest, ASecondGameOnTheSameFolderSaysSoAndTouchesNothing) {
  auto first = StartLongGame("first");
  const std::string before = SaveBytes();
  const auto second = RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "600", "--data-dir", data_.string()});
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
  EXPECT_EQ(second.err.find("scene "), std::string::npos) << "the second game started a scene";
  EXPECT_EQ(SaveBytes(), before);
  EXPECT_EQ(first->Stop(SIGTERM).exitCode, 0);
  EXPECT_EQ(Saved().CoinAmount, 4242);
  // Once the first has ended the folder is free again.
  EXPECT_EQ(RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "1", "--data-dir", data_.string()}).exitCode, 0);
}

// A window start says so too (in a message box where there is a display; SDL's display-less driver
// has none, so here only standard error shows it).
TEST_F(GameProcessTest, ASecondWindowGameOnTheSameFolderSaysSoAndTouchesNothing) {
  auto first = StartLongGame("first");
  const std::string before = SaveBytes();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto second = RunProgram(BuiltProgram("driftscale"), {"--frames", "60", "--data-dir", data_.string()});
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
  EXPECT_EQ(SaveBytes(), before);
  EXPECT_FALSE(fs::exists(data_ / "preferences.json"));
  EXPECT_EQ(first->Stop(SIGTERM).exitCode, 0);
}

// The lock is on the file really written: a save that links into another folder is held there too.
class LinkedSaveTest : public GameProcessTest {
 protected:
  void SetUp() override {
    GameProcessTest::SetUp();
    synced_ = base_ / "synced" / "tolvo.games";
    fs::create_directories(synced_.parent_path());
    fs::rename(data_ / "tolvo.games", synced_);
    fs::create_symlink(synced_, data_ / "tolvo.games");
  }
  fs::path synced_;
};

TEST_F(LinkedSaveTest, TheSaveToolCannotChangeTheFileALinkedGameHolds) {
  auto game = StartLongGame("game");
  const auto tool = RunProgram(BuiltProgram("driftscale-save"), {"set", synced_.string(), "DuckAmount=4321"});
  EXPECT_EQ(tool.exitCode, 2);
  EXPECT_NE(tool.err.find("a game is running"), std::string::npos) << tool.err;
  EXPECT_EQ(game->Stop(SIGTERM).exitCode, 0);
  EXPECT_EQ(SaveFile(synced_).Read().data.value_or(SaveData{}).DuckAmount, SaveData{}.DuckAmount);
  EXPECT_EQ(RunProgram(BuiltProgram("driftscale-save"), {"set", synced_.string(), "DuckAmount=4321"}).exitCode, 0);
}

TEST_F(LinkedSaveTest, ASecondFolderLinkingToTheSameSaveIsRefused) {
  auto first = StartLongGame("first");
  const fs::path other = base_ / "other";
  fs::create_directories(other);
  fs::create_symlink(synced_, other / "tolvo.games");
  const std::string before = SaveBytes();
  const auto second = RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "60", "--data-dir", other.string()});
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
  EXPECT_EQ(SaveBytes(), before);
  EXPECT_EQ(first->Stop(SIGTERM).exitCode, 0);
}

// The player moves the data folder aside while a game runs and puts a backup in its place; a game
// started there plays on the backup, and the first game's quit save must not write over it.
TEST_F(GameProcessTest, AGameWhoseFolderWasReplacedKeepsItsHandsOffTheNewOne) {
  auto first = StartLongGame("first");
  fs::rename(data_, base_ / "data-aside");
  fs::create_directories(data_);
  SaveData backup;
  backup.CoinAmount = 999;
  ASSERT_TRUE(SaveFile(data_ / "tolvo.games").Write(backup));
  const auto second = RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "30", "--data-dir", data_.string()});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const std::string afterSecond = SaveBytes();
  const auto ended = first->Stop(SIGTERM);
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_NE(ended.out.find("no longer the file this game loaded"), std::string::npos) << ended.out;
  EXPECT_EQ(SaveBytes(), afterSecond);
  EXPECT_EQ(Saved().CoinAmount, 999);
}

// A folder that cannot be locked (here one its owner may not list) could be another game's save
// too: the game plays without saving and says why, and the file is left as it was.
TEST_F(GameProcessTest, AFolderThatCannotBeLockedIsPlayedWithoutSaving) {
  const std::string before = SaveBytes();
  // Root may list any folder: as root, the game runs as the user "nobody", who owns the folder.
  std::vector<std::string> command{"--headless", "--frames", "30", "--data-dir", data_.string()};
  std::string program = BuiltProgram("driftscale");
  if (::geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    fs::permissions(base_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::replace);
    for (const fs::path& owned : {data_, data_ / "tolvo.games"}) ASSERT_EQ(::chown(owned.c_str(), kNobody, kNobody), 0);
    command.insert(command.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
    program = "/usr/bin/setpriv";
  }
  fs::permissions(data_, fs::perms::owner_write | fs::perms::owner_exec, fs::perm_options::replace);
  const auto game = RunProgram(program, command);
  fs::permissions(data_, fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(game.exitCode, 0) << game.err;
  EXPECT_NE(game.out.find("cannot be locked"), std::string::npos) << game.out << game.err;
  EXPECT_EQ(SaveBytes(), before);
}

// A closed terminal, a kill and Ctrl+C end the game the way closing its window does: the quit
// save runs, stamped with the time.
class QuitSignalTest : public GameProcessTest, public testing::WithParamInterface<int> {};

TEST_P(QuitSignalTest, EndsTheGameWithItsQuitSave) {
  auto game = StartLongGame("game");
  const auto ended = game->Stop(GetParam());
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  const SaveData saved = Saved();
  EXPECT_EQ(saved.CoinAmount, 4242);
  EXPECT_GT(saved.LastOpenTime.Ticks(), kLongAgo.Ticks());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, testing::Values(SIGHUP, SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) { return std::string(sigabbrev_np(signal.param)); });

}  // namespace
