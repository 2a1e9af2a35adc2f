#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/replay/ReplayFile.h"
#include "services/replay/ReplayFrames.h"
#include "services/replay/ReplayStore.h"
#include "support/FreshFolder.h"
#include "support/RunProgram.h"
#include "support/XServer.h"

// A run in a real window, played by real input (the X server's mouse and keys through xdotool, a
// finger through SDL's own queue), is kept as a replay that plays again headless to the same log
// and end record.
namespace {

namespace fs = std::filesystem;
using testing_support::BuiltProgram;
using testing_support::RunProgram;
using testing_support::XServer;
using Type = plat::InputEvent::Type;

const char* const kXdotool = "/usr/bin/xdotool";

void Pause(double seconds) { usleep(static_cast<useconds_t>(seconds * 1e6)); }

// xdotool, with what it said when it failed.
bool Xdotool(const std::vector<std::string>& arguments) {
  const auto result = RunProgram(kXdotool, arguments);
  EXPECT_EQ(result.exitCode, 0) << "xdotool " << arguments.front() << ": " << result.err;
  return result.exitCode == 0;
}

// The game's window, once it is shown.
std::string GameWindow() {
  for (int tries = 0; tries < 100; ++tries) {
    const auto found = RunProgram(kXdotool, {"search", "--onlyvisible", "--name", "^Driftscale$"});
    if (found.exitCode == 0 && !found.out.empty()) return found.out.substr(0, found.out.find('\n'));
    Pause(0.1);
  }
  return {};
}

// How many of each kind of event the recording holds, and the pointers they came from.
struct Heard {
  std::map<Type, int> kinds;
  std::map<plat::Key, int> keys;
  std::map<int, int> pointers;  // presses by pointer
};

template <class Key>
int Of(const std::map<Key, int>& counts, Key key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

Heard Listen(const game::ReplayFile& replay) {
  Heard heard;
  game::ReplayFrameReader frames(replay.frames);
  while (const auto frame = frames.Next()) {
    for (const plat::InputEvent& event : frame->events) {
      ++heard.kinds[event.type];
      if (event.type == Type::KeyDown) ++heard.keys[event.key];
      if (event.type == Type::PointerDown) ++heard.pointers[event.pointer];
    }
  }
  EXPECT_FALSE(frames.Failed());
  return heard;
}

TEST(ReplayWindow, AWindowRunPlayedByMouseKeysAndAFingerReplaysHeadlessAlike) {
  if (access(kXdotool, X_OK) != 0) {
    if (XServer::MustRun()) FAIL() << "xdotool is not installed (scripts/deps test)";
    GTEST_SKIP() << "xdotool is not installed";
  }
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  XServer display({1280, 1024, false});
  DRIFTSCALE_NEED_DISPLAY(display);
  const fs::path data = testing_support::FreshFolder("replay-window");
  const std::string save = (data / "tolvo.games").string();
  ASSERT_EQ(RunProgram(BuiltProgram("driftscale-save"), {"new", save}).exitCode, 0);
  ASSERT_EQ(RunProgram(BuiltProgram("driftscale-save"), {"set", save, "isFirstTimeOpen=false"}).exitCode, 0);

  testing_support::RunningProgram game(BuiltProgram("driftscale"),
                                       {"--data-dir", data.string(), "--scene", "6Gameplay_1PortOfSouthampton",
                                        "--finger", "0.5,0.6@4", "--finger", "0.3,0.4@4.2"},
                                       testing_support::FreshFolder("replay-window-out").string());
  const std::string window = GameWindow();
  ASSERT_FALSE(window.empty()) << game.ErrSoFar();
  Pause(1.0);
  // The mouse holds the sea and lets go; Up is held to rise; space launches the rocket, 3 spends a
  // heart, P pauses and P again goes on; a last click after the fingers.
  ASSERT_TRUE(Xdotool({"mousemove", "--window", window, "640", "420", "mousedown", "1"}));
  Pause(0.6);
  ASSERT_TRUE(Xdotool({"mouseup", "1"}));
  ASSERT_TRUE(Xdotool({"keydown", "--window", window, "Up"}));
  Pause(0.7);
  ASSERT_TRUE(Xdotool({"keyup", "--window", window, "Up"}));
  ASSERT_TRUE(Xdotool({"key", "--window", window, "space"}));
  Pause(0.3);
  ASSERT_TRUE(Xdotool({"key", "--window", window, "3"}));
  Pause(0.3);
  ASSERT_TRUE(Xdotool({"key", "--window", window, "p"}));
  Pause(0.8);
  ASSERT_TRUE(Xdotool({"key", "--window", window, "p"}));
  Pause(2.5);
  ASSERT_TRUE(Xdotool({"mousemove", "--window", window, "300", "300", "click", "1"}));
  Pause(0.5);
  const auto played = game.Stop(SIGTERM);  // ends as closing the window does
  ASSERT_EQ(played.exitCode, 0) << played.err;

  const auto latest = game::ReplayStore(data).Latest();
  ASSERT_TRUE(latest) << "no replay kept: " << played.err;
  const game::ReplayRead read = game::ReadReplayFile(*latest);
  ASSERT_TRUE(read.file) << read.message;
  EXPECT_EQ(read.file->runner, game::ReplayRunner::Window);
  EXPECT_EQ(read.file->endedBy, game::ReplayEnd::ProgramClosed);
  const Heard heard = Listen(*read.file);
  EXPECT_GE(Of(heard.pointers, plat::InputEvent::kMouse), 2) << "the mouse's presses";
  EXPECT_EQ(heard.pointers.size(), 2u) << "the mouse and a finger of its own";
  EXPECT_GE(Of(heard.keys, plat::Key::Up), 1);
  EXPECT_GE(Of(heard.keys, plat::Key::Space), 1);
  EXPECT_GE(Of(heard.keys, plat::Key::Slot3), 1);
  EXPECT_GE(Of(heard.keys, plat::Key::Pause), 2);
  EXPECT_GE(Of(heard.kinds, Type::PointerMove), 1);
  EXPECT_GE(Of(heard.kinds, Type::Resized), 1);

  const auto replayed = RunProgram(BuiltProgram("driftscale"), {"--headless", "--replay", latest->string()});
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_EQ(replayed.out, played.out) << "the game's log, line for line";
  EXPECT_FALSE(played.out.empty());
}

}  // namespace
