#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FreshFolder.h"
#include "support/RunProgram.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BuiltProgram;
using testing_support::RunningProgram;
using testing_support::XServer;

// Sets environment values for the programs a test starts, and puts the old ones back.
class Environment {
 public:
  ~Environment() {
    for (const auto& [name, value] : kept_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    kept_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

std::size_t Lines(const std::string& text) {
  std::size_t lines = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

struct Refusal {
  std::string name;
  std::string said;  // on standard error, and in the box
  // Sets up the machine for the refused start: the environment, and a game already running.
  std::function<std::unique_ptr<RunningProgram>(const fs::path& base, Environment&)> arrange;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class WindowRefusalTest : public testing::TestWithParam<Refusal> {};

// Started from the desktop's menu, nobody reads standard error: every refusal of a window start
// shows a message box as well. And a quit signal ends the game while the box waits for its button.
TEST_P(WindowRefusalTest, ShowsAMessageBoxThatAQuitSignalEnds) {
  XServer display({});
  DRIFTSCALE_NEED_DISPLAY(display);
  const fs::path base = testing_support::FreshFolder("refusal");
  Environment environment;
  environment.Set("SDL_VIDEODRIVER", std::nullopt);
  environment.Set("SDL_AUDIODRIVER", "dummy");
  environment.Set("DRIFTSCALE_RENDERER", std::nullopt);
  const auto running = GetParam().arrange(base, environment);
  const fs::path data = base / "data";
  std::vector<std::string> arguments{"--frames", "600"};
  if (fs::exists(data)) arguments.insert(arguments.end(), {"--data-dir", data.string()});
  RunningProgram game(BuiltProgram("driftscale"), arguments, (base / "game").string());
  std::string windows;
  for (int wait = 0; wait < 1000 && Lines(windows) < 2 && !game.EndsWithin(0.01); ++wait) {
    windows = display.WindowsNamed("Driftscale");
  }
  EXPECT_GE(Lines(windows), 2u) << "no message box beside the game's window:\n" << windows << game.ErrSoFar();
  ::kill(game.Pid(), SIGTERM);
  EXPECT_TRUE(game.EndsWithin(5.0)) << "a quit signal did not end the game while its message box was up";
  const auto ended = game.Stop(SIGKILL);
  EXPECT_EQ(ended.exitCode, 2);
  EXPECT_NE(ended.err.find(GetParam().said), std::string::npos) << ended.err;
  if (running) running->Stop(SIGTERM);
}

std::unique_ptr<RunningProgram> GameAlreadyRunning(const fs::path& base, Environment&) {
  fs::create_directories(base / "data");
  auto first = std::make_unique<RunningProgram>(
      BuiltProgram("driftscale"), std::vector<std::string>{"--headless", "--seconds", "100000", "--data-dir", (base / "data").string()},
      (base / "first").string());
  for (int wait = 0; wait < 400 && first->ErrSoFar().find("scene ") == std::string::npos; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return first;
}

// A file where a folder of the data folder's path should be.
std::function<std::unique_ptr<RunningProgram>(const fs::path&, Environment&)> FileAs(const std::string& variable) {
  return [variable](const fs::path& base, Environment& environment) -> std::unique_ptr<RunningProgram> {
    std::ofstream(base / "a-file") << "not a folder";
    environment.Set("HOME", (base / "a-file").string());
    environment.Set("XDG_DATA_HOME", variable == "HOME" ? std::nullopt : std::optional<std::string>((base / "a-file").string()));
    return nullptr;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WindowRefusalTest,
    testing::Values(Refusal{"SecondStart", "already running", GameAlreadyRunning},
                    Refusal{"HomeIsAFile", "cannot make its data folder", FileAs("HOME")},
                    Refusal{"DataHomeIsAFile", "cannot make its data folder", FileAs("XDG_DATA_HOME")}),
    [](const testing::TestParamInfo<Refusal>& refusal) { return refusal.param.name; });

// A start over ssh has no display: SDL would fall back on its display-less driver and the game
// would run unseen until killed.
TEST(WindowStart, WithNoDisplaySaysUseHeadless) {
  Environment environment;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) environment.Set(name, std::nullopt);
  const fs::path data = testing_support::FreshFolder("no-display");
  RunningProgram game(BuiltProgram("driftscale"), {"--frames", "100000", "--data-dir", data.string()},
                      (data / "game").string());
  EXPECT_TRUE(game.EndsWithin(10.0)) << "the game ran with no display";
  const auto ended = game.Stop(SIGKILL);
  EXPECT_EQ(ended.exitCode, 2);
  EXPECT_NE(ended.err.find("no display; use --headless"), std::string::npos) << ended.err;
}

}  // namespace
