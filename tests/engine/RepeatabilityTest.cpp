/*
 * Checks that a run can be repeated from its seed and that random draws stay within their limits.
 * Dice logs two draws per frame, and RunWithSeed returns those lines, so comparing two runs means
 * comparing two lists of text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// Logs a random draw of each kind every frame.
class Dice : public plat::Component {
 public:
  void OnUpdate() override {
    auto& random = engine().random();
    plat::Log(std::to_string(random.Range(0, 10)) + " " + std::to_string(random.Range(-1.0f, 1.0f)));
  }
};

// The capture and the engine are both local, so one run leaves nothing behind that could alter the
// next.
std::vector<std::string> RunWithSeed(std::uint32_t seed) {
  testing_support::LogCapture log;
  plat::EngineConfig config;
  config.seed = seed;
  testing_support::SceneHarness harness(config);
  harness.engine().CreateObject("dice").AddComponent<Dice>();
  harness.Frames(200);
  return log.Lines();
}

TEST(EngineRandom, ARunRepeatsFromItsSeed) {
  EXPECT_EQ(RunWithSeed(7), RunWithSeed(7));
  EXPECT_NE(RunWithSeed(7), RunWithSeed(8));
}

TEST(EngineRandom, RangesHoldTheirBounds) {
  plat::Random random(1);
  for (int i = 0; i < 10000; ++i) {
    // Whole numbers exclude the upper bound, so Range(3, 6) gives 3, 4 or 5. For real numbers the
    // upper bound is allowed.
    const int whole = random.Range(3, 6);
    EXPECT_GE(whole, 3);
    EXPECT_LT(whole, 6);
    const float real = random.Range(-2.0f, 2.0f);
    EXPECT_GE(real, -2.0f);
    EXPECT_LE(real, 2.0f);
  }
  // An empty or reversed range gives the lower argument, so both of these return 5.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

}  // namespace
