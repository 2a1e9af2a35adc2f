/*
 * Checks when the falcon rocket may launch, how its charge refills and which launches the save
 * record counts. The on-screen control (FireFalcon) and the space key share one charge and one
 * height limit, but only the control adds to rocketFired. The charge refills in game time, so the
 * tests step game seconds.
 */
#include <gtest/gtest.h>

#include "run/RunFixture.h"

namespace {

class FalconRocketTest : public run_test::RunFixture {
 protected:
  FalconRocketTest() { BuildRun(); }

  void PressSpace() {
    // Both events are queued before the frame runs, so one frame sees a whole press.
    engine().input().Push({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Space});
    engine().input().Push({.type = plat::InputEvent::Type::KeyUp, .key = plat::Key::Space});
    scene_.Frames(1);
  }
  void PlaceFish(float y) { fish_->transform().position.y = y; }
};

TEST_F(FalconRocketTest, TwoPressesSixTenthsApartLaunchOneRocketAndTheControlIsFullTwoSecondsLater) {
  const int fired = Record().rocketFired;
  fish_->FireFalcon();
  ASSERT_EQ(Count("Falcon"), 1u);
  const plat::Vec3 rocket = engine().FindWithTag("Falcon")->WorldPosition();
  EXPECT_EQ(rocket, (plat::Vec3{fish_->transform().position.x + 1.0f, fish_->transform().position.y, 0.0f}));
  EXPECT_EQ(rocketFill_->fillShare, 0.0f);
  GameSeconds(0.6);
  EXPECT_GT(rocketFill_->fillShare, 0.2f);
  EXPECT_LT(rocketFill_->fillShare, 1.0f);
  // At 0.6 of 2 seconds the charge is near 0.3, so this press neither launches nor counts.
  fish_->FireFalcon();
  EXPECT_EQ(Count("Falcon"), 1u);
  EXPECT_EQ(Record().rocketFired, fired + 1);

  // 0.6 + 1.4 makes the full 2 seconds; the extra frame absorbs rounding in the steps.
  GameSeconds(1.4 + kFrame);
  EXPECT_EQ(rocketFill_->fillShare, 1.0f);
  fish_->FireFalcon();
  EXPECT_EQ(Count("Falcon"), 2u);
  EXPECT_EQ(Record().rocketFired, fired + 2);
}

TEST_F(FalconRocketTest, TheControlDoesNothingWithTheFishAtOneOrHigher) {
  PlaceFish(1.0f);
  fish_->FireFalcon();
  PressSpace();
  EXPECT_EQ(Count("Falcon"), 0u);
  PlaceFish(0.99f);
  fish_->FireFalcon();
  EXPECT_EQ(Count("Falcon"), 1u);
}

TEST_F(FalconRocketTest, TheSpaceKeyLaunchesWithoutCountingTheRocket) {
  const int fired = Record().rocketFired;
  PressSpace();
  EXPECT_EQ(Count("Falcon"), 1u);
  EXPECT_EQ(Record().rocketFired, fired);
  EXPECT_EQ(fish_->falconFillerValue, 0);
  PressSpace();
  EXPECT_EQ(Count("Falcon"), 1u);
}

TEST_F(FalconRocketTest, WhileTheGameStandsStillTheControlDoesNotRecharge) {
  fish_->FireFalcon();
  engine().SetTimeScale(0.0f);
  scene_.RealSeconds(5.0);
  EXPECT_EQ(fish_->falconFillerValue, 0);
  engine().SetTimeScale(1.0f);
  // The full 2 seconds are needed again, as the paused 5 added nothing.
  GameSeconds(2.0 + kFrame);
  EXPECT_EQ(fish_->falconFillerValue, 100);
}

}  // namespace
