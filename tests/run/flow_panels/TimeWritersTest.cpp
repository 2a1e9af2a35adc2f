#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "run/flow/SlowMotion.h"
#include "run/flow/TimeScaleManager.h"
#include "support/SceneHarness.h"

namespace {

// The two time writers that no run scene switches on.
class TimeWriters : public testing::Test {
 protected:
  plat::Engine& engine() { return scene_.engine(); }
  testing_support::SceneHarness scene_;
};

TEST_F(TimeWriters, SlowMotionDoesNothingUntilItIsSlowing) {
  auto& slow = engine().CreateObject("slow").AddComponent<game::SlowMotion>();
  scene_.Frames(5);
  EXPECT_FLOAT_EQ(engine().TimeScale(), 1.0f);
  slow.isSlowing = true;
  float seen[4];
  for (float& scale : seen) {
    scene_.Frames(1);
    scale = engine().TimeScale();
  }
  EXPECT_FLOAT_EQ(seen[0], 0.3f);
  EXPECT_FLOAT_EQ(seen[1], 1.0f);
  EXPECT_FLOAT_EQ(seen[2], 0.3f);
  EXPECT_FLOAT_EQ(seen[3], 1.0f);
  EXPECT_FLOAT_EQ(slow.currentAmount, 0.0f);  // it counts only at a scale it never sets
}

// Switched on, it holds its scale every frame whatever else wrote one.
TEST_F(TimeWriters, ASwitchedOnTimeScaleManagerOverridesEveryOtherWriter) {
  auto& manager = engine().CreateObject("keeper").AddComponent<game::TimeScaleManager>();
  manager.TimeScale = 2.0f;
  scene_.Frames(1);
  engine().SetTimeScale(0.0f);
  scene_.Frames(1);
  EXPECT_FLOAT_EQ(engine().TimeScale(), 2.0f);
}

}  // namespace
