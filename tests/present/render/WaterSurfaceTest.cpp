/*
 * Checks the motion of the water's surface by splashing it, running frames through the scene
 * harness and reading heights back at world positions. Waves only move when frames pass and game
 * time runs, so each test splashes first and then steps. Sixty frames make a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/present/render/WaterSurface.h"
#include "support/SceneHarness.h"

namespace {

class WaterSurfaceTest : public ::testing::Test {
 protected:
  plat::WaterSurface& AddWater(float x) {
    auto& object = harness_.engine().CreateObject("water");
    // Set away from x = 0 in one test, which shows that Splash and HeightAt take world positions,
    // not offsets from the object.
    object.transform().position = {x, -1.0f, 0.0f};
    auto& water = object.AddComponent<plat::WaterSurface>();
    water.width = 30.0f;
    water.columns = 121;  // a column every quarter unit
    return water;
  }

  // Takes the size without the sign, since a trough is as much a disturbance as a crest.
  static float Largest(const plat::WaterSurface& water) {
    float largest = 0.0f;
    for (const float height : water.Heights()) largest = std::max(largest, std::fabs(height));
    return largest;
  }

  testing_support::SceneHarness harness_;
};

// The points 8 and 16 lie four units either side of the splash at 12, so the wave should reach
// both alike.
TEST_F(WaterSurfaceTest, ASplashRisesWhereItHitsAndSpreadsToBothSides) {
  auto& water = AddWater(10.0f);
  water.Splash(12.0f, 0.75f);
  harness_.Frames(6);  // 0.1 s
  EXPECT_GT(water.HeightAt(12.0f), 0.02f);
  EXPECT_EQ(water.HeightAt(8.0f), 0.0f) << "the far side has not moved yet";
  EXPECT_EQ(water.HeightAt(16.0f), 0.0f);

  float reachedLeft = 0.0f;
  float reachedRight = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    harness_.Frames(1);
    // The wave passes by, so the highest value over the 90 frames is kept rather than the one at
    // the end.
    reachedLeft = std::max(reachedLeft, std::fabs(water.HeightAt(8.0f)));
    reachedRight = std::max(reachedRight, std::fabs(water.HeightAt(16.0f)));
  }
  EXPECT_GT(reachedLeft, 0.05f);
  EXPECT_NEAR(reachedLeft, reachedRight, reachedLeft * 0.05f) << "waves go out evenly both ways";
}

TEST_F(WaterSurfaceTest, SplashesSettleBackToRest) {
  auto& water = AddWater(0.0f);
  water.Splash(0.0f, 0.75f);
  water.Splash(-5.0f, -1.5f);
  harness_.Frames(30);
  const float stirred = Largest(water);
  EXPECT_GT(stirred, 0.05f);
  harness_.RealSeconds(30.0);
  EXPECT_LT(Largest(water), stirred * 0.001f);
}

TEST_F(WaterSurfaceTest, TheWaterStandsStillWhileGameTimeStands) {
  auto& water = AddWater(0.0f);
  water.Splash(0.0f, 0.75f);
  harness_.Frames(6);
  const float before = water.HeightAt(0.0f);
  harness_.engine().SetTimeScale(0.0f);
  harness_.Frames(60);
  EXPECT_EQ(water.HeightAt(0.0f), before);
}

TEST_F(WaterSurfaceTest, ASplashWhileGameTimeStandsIsDropped) {
  auto& water = AddWater(0.0f);
  harness_.Frames(1);
  harness_.engine().SetTimeScale(0.0f);
  // Five splashes, so that any kept for later would show clearly once time runs again.
  for (int i = 0; i < 5; ++i) water.Splash(0.0f, 0.75f);
  harness_.engine().SetTimeScale(1.0f);
  harness_.Frames(30);
  EXPECT_EQ(Largest(water), 0.0f);
}

}  // namespace
