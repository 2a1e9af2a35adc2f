/*
 * Checks which engine mechanisms follow scaled game time and which follow real time. ClockProbe
 * starts a repeating call and three waiting routines when it is created, and the engine then moves
 * them on frame by frame while the test compares the results with a table. A second test chains a
 * real-time wait and a game-time wait to show where the later one starts counting.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/CaseNames.h"
#include "support/SceneHarness.h"

namespace {

// Counts what each clock-driven mechanism has done after a fixed amount of real time.
class ClockProbe : public plat::Component {
 public:
  // The operation is registered by name in the constructor, so it exists before OnCreate schedules
  // "Tick".
  ClockProbe() { DefineOperation("Tick", [this] { ++ticks; }); }
  void OnCreate() override {
    // First due after 1 s of game time and then every second, so 2 s give 2 ticks and 5 s give 5.
    InvokeRepeating("Tick", 1.0, 1.0);
    StartRoutine("game", WaitGame());
    StartRoutine("real", WaitReal());
    StartRoutine("cond", WaitCondition());
  }
  void OnFixedUpdate() override { ++fixedSteps; }

  int ticks = 0;
  int fixedSteps = 0;
  bool gameWaitOver = false;
  bool realWaitOver = false;
  bool conditionMet = false;
  bool flag = false;

 private:
  plat::Routine WaitGame() {
    co_await plat::WaitSeconds(2.0);
    gameWaitOver = true;
  }
  plat::Routine WaitReal() {
    co_await plat::WaitRealSeconds(2.0);
    realWaitOver = true;
  }
  plat::Routine WaitCondition() {
    // Tied to no clock, so it can finish even at time scale 0, once flag is set and a frame runs.
    co_await plat::WaitUntil([this] { return flag; });
    conditionMet = true;
  }
};

// What the probe must show after 2 real seconds at one scale. At 2.5 that is 5 s of game time, and
// 250 fixed steps mean 0.02 s of game time per step.
struct ClockCase {
  float scale;
  double gameSeconds;  // after 2 real seconds
  int ticks;
  int fixedSteps;
  bool gameWaitOver;
};

class EngineClocks : public testing::TestWithParam<ClockCase> {};

TEST_P(EngineClocks, TimeScaleDrivesGameTimeButNeverRealTime) {
  const ClockCase c = GetParam();
  constexpr double kFrame = 1.0 / 32.0;  // exact in binary, so the clocks add up exactly
  testing_support::SceneHarness harness({}, kFrame);
  auto& engine = harness.engine();
  engine.SetTimeScale(c.scale);
  auto& probe = engine.CreateObject("probe").AddComponent<ClockProbe>();

  harness.Frames(64);  // 2 s of real time
  EXPECT_NEAR(engine.time().realTime, 2.0, 1e-9);
  EXPECT_NEAR(engine.time().gameTime, c.gameSeconds, 1e-9);
  // Exact comparison is fine here and on the next line, since the frame length and the scales used
  // are exact in binary.
  EXPECT_EQ(engine.time().unscaledFrameTime, kFrame);
  EXPECT_EQ(engine.time().frameTime, kFrame * static_cast<double>(c.scale));
  EXPECT_EQ(probe.ticks, c.ticks);
  // One step of slack, because 0.02 is not exact in binary and the last step may fall on either
  // side of the end.
  EXPECT_NEAR(probe.fixedSteps, c.fixedSteps, 1);
  EXPECT_EQ(probe.gameWaitOver, c.gameWaitOver);
  EXPECT_TRUE(probe.realWaitOver);
  EXPECT_FALSE(probe.conditionMet);

  // The condition is looked at again in the next frame, so a single one is enough.
  probe.flag = true;
  harness.Frames(1);
  EXPECT_TRUE(probe.conditionMet);
}

INSTANTIATE_TEST_SUITE_P(Scales, EngineClocks,
                         testing::Values(ClockCase{0.0f, 0.0, 0, 0, false}, ClockCase{1.0f, 2.0, 2, 100, true},
                                         ClockCase{2.5f, 5.0, 5, 250, true}),
                         [](const testing::TestParamInfo<ClockCase>& c) {
                           return testing_support::CaseName("TimeScale " + testing::PrintToString(c.param.scale));
                         });

// The second wait starts at real time 1.0 but game time 0, so its end must be reckoned from the
// game clock at that moment.
TEST(EngineClocksDeadline, AWaitCountsFromItsOwnStart) {
  struct Late : plat::Component {
    void OnCreate() override { StartRoutine("late", Run()); }
    plat::Routine Run() {
      co_await plat::WaitRealSeconds(1.0);
      startedSecond = time().realTime;
      co_await plat::WaitSeconds(0.5);
      finished = time().gameTime;
    }
    double startedSecond = 0.0;
    double finished = 0.0;
  };
  testing_support::SceneHarness harness({}, 0.125);
  auto& late = harness.engine().CreateObject("late").AddComponent<Late>();
  harness.engine().SetTimeScale(0.0f);
  harness.Frames(8);  // the real-time wait runs out while game time stands still
  EXPECT_EQ(late.startedSecond, 1.0);
  harness.engine().SetTimeScale(1.0f);
  // Three frames of 0.125 s make 0.375 s of game time, short of the 0.5 s wait; the fourth reaches
  // it exactly.
  harness.Frames(3);
  EXPECT_EQ(late.finished, 0.0);
  harness.Frames(1);
  EXPECT_NEAR(late.finished, 0.5, 1e-9);
}

}  // namespace
