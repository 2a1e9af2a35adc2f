#include "platform/present/render/FramePacer.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

constexpr double kRefresh = 1.0 / 60.0;

// A loop whose present does not wait: each frame's work takes `work` seconds, then it sleeps
// what the pacer says. Gives the frames' starts.
std::vector<double> Starts(FramePacer& pacer, const std::vector<double>& work) {
  std::vector<double> starts;
  double now = 100.0;
  for (double spent : work) {
    starts.push_back(now);
    now += spent;
    now += pacer.WaitAfterFrame(now);
  }
  return starts;
}

TEST(FramePacerTest, QuickFramesComeOneRefreshApart) {
  FramePacer pacer(kRefresh);
  const auto starts = Starts(pacer, std::vector<double>(10, 0.002));
  for (std::size_t i = 2; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], kRefresh, 1e-9) << i;
}

TEST(FramePacerTest, AFrameThePresentAlreadyHeldDoesNotWait) {
  FramePacer pacer(kRefresh);
  EXPECT_NEAR(pacer.WaitAfterFrame(10.0), kRefresh, 1e-9);  // the next frame starts at 10 + 1/60
  // ... and its present waits for the display until 10 + 2/60, then a little late.
  EXPECT_NEAR(pacer.WaitAfterFrame(10.0 + 2.0 * kRefresh), 0.0, 1e-9);
  EXPECT_NEAR(pacer.WaitAfterFrame(10.0 + 3.0 * kRefresh + 0.0001), 0.0, 1e-9);
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpForByShortOnes) {
  FramePacer pacer(kRefresh);
  const auto starts = Starts(pacer, {0.001, 0.001, 0.050, 0.001, 0.001, 0.001});
  // After the 50 ms frame the next one starts at once, then the pace holds again from there.
  EXPECT_NEAR(starts[3] - starts[2], 0.050, 1e-9);
  EXPECT_NEAR(starts[4] - starts[3], kRefresh, 1e-9);
  EXPECT_NEAR(starts[5] - starts[4], kRefresh, 1e-9);
}

}  // namespace
}  // namespace plat
