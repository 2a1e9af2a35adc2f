/*
 * Starts the built game as its own process without a display and judges it by its exit code and
 * output streams. Each run gets its own data folder, so a save left by one cannot change another.
 */
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
