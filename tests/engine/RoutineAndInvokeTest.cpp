/*
 * Checks the life of routines and delayed calls: when they run, how they are stopped, and that
 * they end with their object. Counter offers one of each, a routine that counts game seconds and
 * an operation that tests invoke by name. Frames of 0.25 seconds add up exactly, which lets the
 * tests name the frame in which something is due.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// Counts up once per game second until stopped; a local object tells whether its frame was freed.
class Counter : public plat::Component {
 public:
  Counter() { DefineOperation("Tick", [this] { ++ticks; }); }
  void OnCreate() override { StartRoutine("count", Count()); }

  int count = 0;
  int ticks = 0;
  // Expires when the routine's local variables are destroyed, which makes the release of its frame
  // visible from outside.
  std::weak_ptr<int> frameAlive;

 private:
  plat::Routine Count() {
    auto alive = std::make_shared<int>(0);
    // The local pointer is the sole owner; this one just watches it, so it cannot keep the value
    // alive.
    frameAlive = alive;
    for (;;) {
      co_await plat::WaitSeconds(1.0);
      ++count;
    }
  }
};

TEST(EngineRoutines, StoppingByNameEndsTheRoutineWhereItStands) {
  testing_support::SceneHarness harness({}, 0.25);
  auto& counter = harness.engine().CreateObject("counter").AddComponent<Counter>();
  // The routine resumes at 1.0 and 2.0 seconds, so the count is 2 and the third wait is half done
  // when it is stopped.
  harness.Frames(10);  // 2.5 s
  EXPECT_EQ(counter.count, 2);
  EXPECT_TRUE(counter.IsRoutineRunning("count"));
  EXPECT_FALSE(counter.frameAlive.expired());

  counter.StopRoutine("count");
  EXPECT_FALSE(counter.IsRoutineRunning("count"));
  // Checked before another frame runs: stopping frees the routine's frame at once, not at its next
  // turn.
  EXPECT_TRUE(counter.frameAlive.expired());
  harness.Frames(10);
  EXPECT_EQ(counter.count, 2);
}

TEST(EngineRoutines, ARoutineEndsWithItsObjectAndWhenTheObjectIsDeactivated) {
  testing_support::SceneHarness harness({}, 0.25);
  auto& engine = harness.engine();
  auto& removed = engine.CreateObject("removed").AddComponent<Counter>();
  auto& hidden = engine.CreateObject("hidden").AddComponent<Counter>();
  // Copied out first, because the component and its own pointer are gone after the removal.
  const auto removedFrame = removed.frameAlive;
  engine.Destroy(removed.gameObject());
  // The object still exists, so its component can be read below, but deactivating it has ended the
  // routine.
  hidden.gameObject().SetActive(false);
  harness.Frames(1);
  EXPECT_TRUE(removedFrame.expired());
  EXPECT_TRUE(hidden.frameAlive.expired());
}

TEST(EngineRoutines, ARoutineMayStopItself) {
  struct SelfStopper : plat::Component {
    void OnCreate() override { StartRoutine("once", Run()); }
    plat::Routine Run() {
      co_await plat::NextFrame();
      ++runs;
      // The routine is running inside its own frame here, so that frame must outlast this call.
      // The code goes on to the next wait and is not resumed from it.
      StopRoutine("once");
      co_await plat::NextFrame();
      ++runs;  // never reached
    }
    int runs = 0;
  };
  testing_support::SceneHarness harness;
  auto& stopper = harness.engine().CreateObject("s").AddComponent<SelfStopper>();
  harness.Frames(5);
  EXPECT_EQ(stopper.runs, 1);
  EXPECT_FALSE(stopper.IsRoutineRunning("once"));
}

TEST(EngineDelayedCalls, RepeatingCallRunsOnGameTimeUntilCancelled) {
  testing_support::SceneHarness harness({}, 0.25);
  auto& counter = harness.engine().CreateObject("counter").AddComponent<Counter>();
  // The calls fall due at 0.5, 1.5 and 2.5 seconds, so there is 1 after two frames and 3 after
  // ten.
  counter.InvokeRepeating("Tick", 0.5, 1.0);
  harness.Frames(2);  // 0.5 s
  EXPECT_EQ(counter.ticks, 1);
  harness.Frames(8);  // 2.5 s
  EXPECT_EQ(counter.ticks, 3);
  EXPECT_TRUE(counter.IsInvoking("Tick"));

  counter.CancelInvoke("Tick");
  EXPECT_FALSE(counter.IsInvoking("Tick"));
  harness.Frames(20);
  EXPECT_EQ(counter.ticks, 3);
}

TEST(EngineDelayedCalls, WaitWhileTimeIsStoppedAndEndWithTheirObject) {
  testing_support::SceneHarness harness({}, 0.25);
  auto& engine = harness.engine();
  auto& counter = engine.CreateObject("counter").AddComponent<Counter>();
  counter.Invoke("Tick", 0.5);
  engine.SetTimeScale(0.0f);
  // Five real seconds pass but no game time, so the half second is still ahead in full when the
  // scale returns to 1.
  harness.Frames(20);
  EXPECT_EQ(counter.ticks, 0);
  engine.SetTimeScale(1.0f);
  harness.Frames(2);
  EXPECT_EQ(counter.ticks, 1);
  // A single call is no longer pending once it has run, unlike a repeating one.
  EXPECT_FALSE(counter.IsInvoking("Tick"));

  auto& doomed = engine.CreateObject("doomed").AddComponent<Counter>();
  doomed.Invoke("Tick", 0.5);
  // The call would be due after two frames. From here on the reference must not be used, so the
  // test just lets four frames pass.
  engine.Destroy(doomed.gameObject());
  harness.Frames(4);  // nothing runs on the removed component
}

TEST(EngineDelayedCalls, AnUnknownOperationIsLoggedNotRun) {
  testing_support::LogCapture log;
  testing_support::SceneHarness harness;
  auto& counter = harness.engine().CreateObject("counter").AddComponent<Counter>();
  counter.Invoke("Nope", 0.1);
  // The name is checked when the call is requested, so nothing is queued and no frame is needed to
  // see the error.
  EXPECT_FALSE(counter.IsInvoking("Nope"));
  EXPECT_FALSE(counter.Call("AlsoNope"));
  EXPECT_TRUE(log.Contains("Invoke: no operation \"Nope\" on counter"));
  EXPECT_TRUE(log.Contains("call: no operation \"AlsoNope\" on counter"));
}

}  // namespace
