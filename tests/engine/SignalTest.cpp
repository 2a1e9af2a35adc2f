#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Signal.h"
#include "support/SceneHarness.h"

namespace {

// Something that happens now and then: raised by hand, or in its own frame step when asked to.
class Happening : public plat::Component {
 public:
  void OnUpdate() override {
    if (raiseInFrameStep) signal.Raise();
    raiseInFrameStep = false;
  }
  plat::Signal signal;
  bool raiseInFrameStep = false;
};

// Waits for a happening, again and again (or once), noting the frame each wake comes in and what
// it said.
class Waiter : public plat::Component {
 public:
  explicit Waiter(const plat::Signal& signal, bool again = true) : signal_(signal), again_(again) {}
  void OnCreate() override { StartRoutine("wait", Wait()); }
  void OnUpdate() override { framesStepped = engine().time().frame; }

  std::vector<std::uint64_t> wokeInFrame;
  std::vector<bool> raised;
  std::uint64_t framesStepped = 0;

 private:
  plat::Routine Wait() {
    for (;;) {
      const bool wasRaised = co_await plat::WaitFor(signal_);
      wokeInFrame.push_back(engine().time().frame);
      raised.push_back(wasRaised);
      if (!wasRaised || !again_) co_return;
    }
  }
  const plat::Signal& signal_;
  bool again_;
};

// A raise in a frame step wakes the waiter in that frame's routine step, after the frame steps;
// each raise wakes it once, and nothing wakes it between raises.
TEST(EngineSignals, ARaiseWakesItsWaitersOnceInTheSameFramesRoutineStep) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& happening = engine.CreateObject("happening").AddComponent<Happening>();
  auto& waiter = engine.CreateObject("waiter").AddComponent<Waiter>(happening.signal);
  harness.Frames(5);
  EXPECT_TRUE(waiter.wokeInFrame.empty());

  happening.raiseInFrameStep = true;
  harness.Frames(1);
  const std::uint64_t raisedIn = engine.time().frame;
  ASSERT_EQ(waiter.wokeInFrame, (std::vector<std::uint64_t>{raisedIn}));
  EXPECT_EQ(waiter.framesStepped, raisedIn) << "woken after the frame steps of its frame";
  harness.Frames(5);
  EXPECT_EQ(waiter.wokeInFrame.size(), 1u);

  happening.signal.Raise();  // between frames: the next frame's routine step
  happening.signal.Raise();  // two raises before it wakes are one wake
  harness.Frames(3);
  EXPECT_EQ(waiter.wokeInFrame, (std::vector<std::uint64_t>{raisedIn, raisedIn + 6}));
  EXPECT_EQ(waiter.raised, (std::vector<bool>{true, true}));
}

// A signal held by a component ends with it: its waiters wake, told it was not raised, and hold
// nothing of it.
TEST(EngineSignals, ASignalThatGoesWithItsHolderWakesItsWaitersUnraised) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& happening = engine.CreateObject("happening").AddComponent<Happening>();
  auto& waiter = engine.CreateObject("waiter").AddComponent<Waiter>(happening.signal);
  harness.Frames(1);
  engine.Destroy(happening.gameObject());
  harness.Frames(2);
  EXPECT_EQ(waiter.raised, (std::vector<bool>{false}));
  EXPECT_FALSE(waiter.IsRoutineRunning("wait"));
}

// A routine of one object can wait for another's removal: it wakes in the first routine step after
// the object went (a removal asked between frames is made with the next frame's fixed steps), told
// the removal came.
TEST(EngineSignals, ARoutineIsToldOfAnotherObjectsRemoval) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  plat::GameObject& doomed = engine.CreateObject("doomed");
  auto& waiter = engine.CreateObject("waiter").AddComponent<Waiter>(doomed.Removed(), false);
  harness.Frames(3);
  EXPECT_TRUE(waiter.wokeInFrame.empty());
  engine.Destroy(doomed);
  harness.Frames(1);
  EXPECT_EQ(waiter.wokeInFrame, (std::vector<std::uint64_t>{engine.time().frame}));
  EXPECT_EQ(waiter.raised, (std::vector<bool>{true}));
  EXPECT_EQ(engine.FindByName("doomed"), nullptr);
  harness.Frames(3);
  EXPECT_EQ(waiter.raised.size(), 1u);
}

}  // namespace
