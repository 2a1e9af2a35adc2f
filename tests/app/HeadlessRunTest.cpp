#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/FreshFolder.h"
#include "support/RunProgram.h"

namespace {

using testing_support::BuiltProgram;
using testing_support::RunProgram;

std::string TempDataDir(const std::string& name) {
  return testing_support::FreshFolder("headless-" + name).string();
}

TEST(HeadlessRun, RunsWithoutADisplayTracesScenesAndRepeatsFromItsSeed) {
  const std::vector<std::string> arguments{"--headless", "--seconds", "5", "--seed", "3", "--data-dir",
                                           TempDataDir("a")};
  const auto first = RunProgram(BuiltProgram("driftscale"), arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // rfind from position 0 is a prefix test: standard error must open with a scene line.
  EXPECT_EQ(first.err.rfind("scene ", 0), 0u) << first.err;

  auto again = arguments;
  // Replaces only the folder, which must stay the last argument; seed 3 and the 5 seconds are
  // shared, so both streams must match exactly.
  again.back() = TempDataDir("b");
  const auto second = RunProgram(BuiltProgram("driftscale"), again);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, second.err);
}

TEST(HeadlessRun, AnUnknownSceneIsAnError) {
  const auto result = RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "1", "--scene", "nowhere",
                                                              "--data-dir", TempDataDir("c")});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("nowhere"), std::string::npos);
}

// Deeply nested brackets take many times their size in memory once parsed: a preferences file
// larger than any the game writes is damaged, the defaults and one line, and never parsed.
TEST(HeadlessRun, AnOversizedPreferencesFileGivesTheDefaultsWithOneLine) {
  const std::filesystem::path data = TempDataDir("preferences");
  {
    std::ofstream file(data / "preferences.json", std::ios::binary);
    const std::size_t depth = std::size_t{1} << 20;
    file << R"({"musicVolume": 0, "pad": )" << std::string(depth, '[') << std::string(depth, ']') << "}";
  }
  const auto result =
      RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "2", "--data-dir", data.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("Preferences: preferences.json is damaged; using the defaults"), std::string::npos)
      << result.out;
}

// An empty folder name once meant the player's own save.
TEST(HeadlessRun, AnEmptyDataFolderIsABadValueNotThePlayersOwnSave) {
  const std::filesystem::path home = TempDataDir("home");
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string kept = before ? before : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  for (const std::string option : {"--data-dir", "--screenshot", "--frame-log"}) {
    const auto result = RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "1", option, ""});
    EXPECT_EQ(result.exitCode, 2) << option << ": " << result.err;
    EXPECT_NE(result.err.find(option), std::string::npos) << result.err;
  }
  if (before) setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(std::filesystem::is_empty(home));
}

// A headless run's screens are a window's: its settings panel offers no export and no import of
// the save (a desktop keeps its save as a plain file), while the music switch is there to tap.
TEST(HeadlessRun, TheSettingsPanelShowsWhatAWindowsShows) {
  const auto result = RunProgram(BuiltProgram("driftscale"),
                                 {"--headless", "--seconds", "1.5", "--scene", "3Hall", "--data-dir", TempDataDir("d"), "--tap",
                                  "settingsButton@0.3", "--tap", "MusicBtn@1", "--tap", "ExportSaveBtn@1.2", "--tap", "ImportSaveBtn@1.3"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find("no shown control MusicBtn"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("no shown control ExportSaveBtn"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("no shown control ImportSaveBtn"), std::string::npos) << result.err;
}

}  // namespace
