/*
 * Checks that plat::Tween moves an object by a relative offset over game time. MoveBy starts a
 * move, the harness steps frames of a fixed length, and ExpectAt compares the position within 1e-5
 * to absorb float rounding. The cases cover different frame lengths, changes of time scale and
 * several moves running together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/present/anim/Tween.h"
#include "support/SceneHarness.h"

namespace {

constexpr plat::Vec3 kStart{-3.0f, 1.0f, 0.0f};
constexpr plat::Vec3 kOffset{0.4f, 0.2f, 0.0f};

void ExpectAt(const plat::GameObject& object, plat::Vec3 expected) {
  EXPECT_NEAR(object.transform().position.x, expected.x, 1e-5f);
  EXPECT_NEAR(object.transform().position.y, expected.y, 1e-5f);
  EXPECT_NEAR(object.transform().position.z, expected.z, 1e-5f);
}

TEST(Tween, MovesByTheOffsetEvenlyOverTheDurationWhateverTheFrameTime) {
  for (const double frame : {1.0 / 60.0, 0.1, 0.07, 0.3}) {
    testing_support::SceneHarness harness({}, frame);
    auto& fish = harness.engine().CreateObject("Player");
    fish.transform().position = kStart;
    harness.Frames(1);
    plat::Tween::MoveBy(fish, kOffset, 0.5);
    harness.Frames(1);
    // The first frame already moves: at 0.1 s it covers 0.1 / 0.5 = 0.2 of the offset, so x goes
    // from -3 to -2.92.
    ExpectAt(fish, kStart + kOffset * static_cast<float>(std::min(frame / 0.5, 1.0)));
    harness.RealSeconds(0.5);
    ExpectAt(fish, kStart + kOffset);
    EXPECT_FALSE(fish.GetComponent<plat::Tween>()->Moving());
    harness.Frames(10);
    ExpectAt(fish, kStart + kOffset);
  }
}

TEST(Tween, APauseHoldsTheMoveAndATimeWarpHurriesIt) {
  testing_support::SceneHarness harness({}, 0.1);
  auto& fish = harness.engine().CreateObject("Player");
  fish.transform().position = kStart;
  harness.Frames(1);
  plat::Tween::MoveBy(fish, kOffset, 0.5);
  harness.Frames(2);
  ExpectAt(fish, kStart + kOffset * 0.4f);
  harness.engine().SetTimeScale(0.0f);
  harness.Frames(20);
  ExpectAt(fish, kStart + kOffset * 0.4f);
  harness.engine().SetTimeScale(2.0f);
  // At double speed one 0.1 s frame counts as 0.2 s, taking progress from 0.4 to 0.8.
  harness.Frames(1);
  ExpectAt(fish, kStart + kOffset * 0.8f);
  harness.Frames(5);
  ExpectAt(fish, kStart + kOffset);
}

TEST(Tween, MovesAddToEachOtherAndToOtherMotion) {
  testing_support::SceneHarness harness({}, 0.1);
  auto& fish = harness.engine().CreateObject("Player");
  harness.Frames(1);
  plat::Tween::MoveBy(fish, {1.0f, 0.0f, 0.0f}, 1.0);
  plat::Tween::MoveBy(fish, {0.0f, 2.0f, 0.0f}, 0.5);
  plat::Tween::MoveBy(fish, {0.0f, 0.0f, 5.0f}, 0.0);  // at once
  ExpectAt(fish, {0.0f, 0.0f, 5.0f});
  harness.Frames(5);
  // A tween has to add its share of the offset to the current position. Writing start plus
  // progress would wipe out this 10; instead x ends at 1 + 10 = 11.
  fish.transform().position.x += 10.0f;  // the game moves it too
  harness.Frames(5);
  ExpectAt(fish, {11.0f, 2.0f, 5.0f});
}

}  // namespace
