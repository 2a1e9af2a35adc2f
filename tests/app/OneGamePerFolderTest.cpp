#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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

  // A long headless game on the data folder, once it has its first scene.
  std::unique_ptr<RunningProgram> StartLongGame(const std::string& name) {
    auto game = std::make_unique<RunningProgram>(
        BuiltProgram("driftscale"), std::vector<std::string>{"--headless", "--seconds", "100000", "--data-dir", data_.string()},
        (base_ / name).string());
    for (int wait = 0; wait < 400 && game->ErrSoFar().find("scene ") == std::string::npos; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_NE(game->ErrSoFar().find("scene "), std::string::npos) << "the game did not start";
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
