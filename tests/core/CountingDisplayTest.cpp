/*
 * Pins down how a shown number moves to its target over a set time. StepValue is checked alone as
 * plain arithmetic, then whole counts run inside an engine whose frames last 0.125 s, so a 0.5 s
 * count takes exactly four frames. The test component records each step and arrival, which tells a
 * finished count from one that was stopped or held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CountingDisplay.h"
#include "platform/engine/Engine.h"
#include "support/SceneHarness.h"

namespace {

// A component with one counted number, as the health bar or the wallet has.
template <class Value>
class Counted : public plat::Component {
 public:
  Value shown{};
  std::vector<Value> steps;
  int arrivals = 0;
  // Built with the component itself, so the count belongs to that component's object and ends with
  // it.
  game::CountingDisplay count{*this, "CountTo"};

  void CountTo(double target, double duration) {
    // The count writes through shown and both callbacks use this, so the component must outlive
    // the count.
    count.CountTo(shown, target, duration, [this](Value v) { steps.push_back(v); }, [this] { ++arrivals; });
  }
};

struct StepCase {
  int start;
  double target;
  double elapsed;
  int expected;
};

TEST(CountingDisplayTest, StepValueFollowsTheShareAndCutsTowardZero) {
  // The share is elapsed over 0.5 s, held between 0 and 1. At 0.49 s it is 0.98, giving 103.92 and
  // so 103; from 0 to -7 at 0.25 s, -3.5 becomes -3, not -4.
  const StepCase cases[] = {
      {100, 104, 0.0, 100},   {100, 104, 0.25, 102}, {100, 104, 0.49, 103}, {100, 104, 0.5, 104},
      {100, 104, 0.9, 104},   {0, -7, 0.25, -3},     {50, 45, 0.1, 49},     {100, 104, -1.0, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::CountingDisplay::StepValue(c.start, c.target, c.elapsed, 0.5), c.expected)
        << c.start << " -> " << c.target << " at " << c.elapsed;
  }
  EXPECT_FLOAT_EQ(game::CountingDisplay::StepValue(10.0f, 20.0, 0.25, 1.0), 12.5f);
  EXPECT_EQ(game::CountingDisplay::StepValue(3, 9.0, 0.0, 0.0), 9);  // no duration: straight to the target
}

TEST(CountingDisplayTest, FirstStepShowsTheStartAtOnceAndTheLastSetsTheTarget) {
  testing_support::SceneHarness scene({}, 0.125);
  auto& counted = scene.engine().CreateObject("bar").AddComponent<Counted<int>>();
  counted.shown = 0;
  counted.CountTo(10.7, 0.5);
  // The first step comes inside the call, before a frame has run.
  EXPECT_EQ(counted.steps, std::vector<int>{0});
  scene.Frames(3);
  EXPECT_EQ(counted.arrivals, 0);
  EXPECT_TRUE(counted.count.Running());
  scene.Frames(1);  // 0.5 s reached: the target, cut toward zero
  // Quarter shares of 10.7 are 2.675, 5.35, 8.025 and 10.7, each cut to a whole number.
  EXPECT_EQ(counted.steps, (std::vector<int>{0, 2, 5, 8, 10}));
  EXPECT_EQ(counted.arrivals, 1);
  EXPECT_FALSE(counted.count.Running());
}

TEST(CountingDisplayTest, APausedGameHoldsTheCountUntilTimeRunsAgain) {
  testing_support::SceneHarness scene({}, 0.125);
  auto& counted = scene.engine().CreateObject("bar").AddComponent<Counted<int>>();
  scene.engine().SetTimeScale(0.0f);
  counted.CountTo(100, 0.5);
  // 30 frames are 3.75 real seconds, far beyond the 0.5 s count, yet no game time has passed.
  scene.Frames(30);
  EXPECT_EQ(counted.shown, 0);
  EXPECT_EQ(counted.arrivals, 0);
  scene.engine().SetTimeScale(1.0f);
  scene.Frames(4);
  EXPECT_EQ(counted.shown, 100);
  EXPECT_EQ(counted.arrivals, 1);
}

TEST(CountingDisplayTest, ANewCountStopsTheRunningOneAndStartsFromTheShownValue) {
  testing_support::SceneHarness scene({}, 0.125);
  auto& counted = scene.engine().CreateObject("bar").AddComponent<Counted<double>>();
  counted.shown = 100.0;
  counted.CountTo(50.0, 0.5);
  scene.Frames(2);  // half way: 75
  EXPECT_DOUBLE_EQ(counted.shown, 75.0);
  counted.CountTo(70.0, 0.5);  // from 75, not from 50
  EXPECT_DOUBLE_EQ(counted.shown, 75.0);
  // Four frames finish the second count; had the first gone on, it would have pulled the value
  // towards 50 and added an arrival.
  scene.Frames(4);
  EXPECT_DOUBLE_EQ(counted.shown, 70.0);
  EXPECT_EQ(counted.arrivals, 1);  // the stopped count never arrived
}

TEST(CountingDisplayTest, TheCountEndsWithItsObject) {
  testing_support::SceneHarness scene({}, 0.125);
  auto& object = scene.engine().CreateObject("bar");
  auto& counted = object.AddComponent<Counted<int>>();
  counted.CountTo(100, 0.5);
  scene.engine().Destroy(object);
  // 1.25 s, long enough for the count to have ended had it still been running.
  scene.Frames(10);  // the routine went with the object: nothing touches the removed component
  EXPECT_EQ(scene.engine().FindByName("bar"), nullptr);
}

}  // namespace
