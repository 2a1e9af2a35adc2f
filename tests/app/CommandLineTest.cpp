/*
 * Starts the built program as a separate process with different command lines and checks what its
 * caller sees: the exit code, the text on both output streams and what is left in the data folder.
 * Runs that use a data folder get a fresh one, so finding it still empty shows that a refused
 * command line wrote nothing there.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenes/Scenes.h"
#include "support/FreshFolder.h"
#include "support/RunProgram.h"

namespace {

using testing_support::BuiltProgram;
using testing_support::RunProgram;

struct BadOption {
  std::vector<std::string> arguments;
  std::string option;  // named in the message
};

std::string EmptyDataDir(const std::string& name) {
  return testing_support::FreshFolder("options-" + name).string();
}

// Values that once ran a game for ever, wrapped around or passed with junk after them.
TEST(CommandLine, BadValuesExitWithTwoNamingTheOptionAndStartNothing) {
  // "5s" and "10x10junk" begin with a valid value, so a parser that stops at the first odd
  // character would accept them. NaN slips past simple range checks because its comparisons are
  // false, and the twenty nines do not fit in 64 bits. Cases for other options add "--frames 1" to
  // keep the run short should the value be accepted.
  const std::vector<BadOption> cases = {
      {{"--seconds", "-5"}, "--seconds"},          {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},         {{"--seconds", "1e300"}, "--seconds"},
      {{"--seconds", "5s"}, "--seconds"},          {{"--frames", "-1"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--frames", "1", "--tap", "x@nan"}, "--tap"},
      {{"--frames", "1", "--tap", "@1"}, "--tap"}, {{"--frames", "1", "--tap", "x@-1"}, "--tap"},
      {{"--frames", "1", "--lose-focus-at", "nan"}, "--lose-focus-at"},
      {{"--frames", "1", "--lose-focus-at", "-2"}, "--lose-focus-at"},
      {{"--frames", "1", "--size", "10x10junk"}, "--size"},
      {{"--frames", "1", "--size", "0x10"}, "--size"},
      {{"--frames", "1", "--size", "99999x99999"}, "--size"},
  };
  // The cases share this folder, so a file left by one also fails those after it.
  const std::string data = EmptyDataDir("bad");
  for (const BadOption& bad : cases) {
    std::vector<std::string> arguments{"--headless", "--data-dir", data};
    arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
    const auto result = RunProgram(BuiltProgram("driftscale"), arguments);
    // The bad value is the last argument in each case, so it labels the failure.
    EXPECT_EQ(result.exitCode, 2) << bad.arguments[bad.arguments.size() - 1] << ": " << result.err;
    EXPECT_NE(result.err.find(bad.option), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(data)) << bad.option;
  }
}

TEST(CommandLine, GoodValuesStillRun) {
  // Guards against checks that are too strict: ".25" has no leading zero, and both times fall
  // within the half second played.
  const auto result = RunProgram(BuiltProgram("driftscale"),
                                 {"--headless", "--seconds", "0.5", "--size", "320x200", "--tap", "nothing@0.1",
                                  "--lose-focus-at", ".25", "--data-dir", EmptyDataDir("good")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersion) {
  const auto result = RunProgram(BuiltProgram("driftscale"), {"--version"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The pattern must match the whole output, so an extra line or a missing final line break fails.
  EXPECT_THAT(result.out, testing::MatchesRegex("driftscale [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// A newcomer learns from --help where the game starts and keeps its save, and a wrong scene name
// is answered with the right ones.
TEST(CommandLine, HelpAndAnUnknownSceneNameEveryScene) {
  const auto help = RunProgram(BuiltProgram("driftscale"), {"--help"});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  for (const char* text : {"~/.local/share/driftscale", "XDG_DATA_HOME", "tolvo.games"}) {
    EXPECT_THAT(help.out, testing::HasSubstr(text));
  }
  const std::string data = EmptyDataDir("scene");
  const auto unknown = RunProgram(BuiltProgram("driftscale"), {"--headless", "--frames", "1", "--data-dir", data,
                                                               "--scene", "6Gameplay_9Nowhere"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_THAT(unknown.err, testing::HasSubstr("--scene"));
  EXPECT_TRUE(std::filesystem::is_empty(data));
  const std::vector<std::string> scenes = scenes::SceneNames();
  // The fixed count fails when a scene is added or removed, and keeps the loop below from passing
  // on an empty list.
  EXPECT_EQ(scenes.size(), 10u);
  for (const std::string& scene : scenes) {
    EXPECT_THAT(help.out, testing::HasSubstr(scene));
    EXPECT_THAT(unknown.err, testing::HasSubstr(scene));
  }
}

}  // namespace
