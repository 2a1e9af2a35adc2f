#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/SceneHarness.h"

namespace {

// The frame loop steps only components whose class has its own OnUpdate or OnFixedUpdate; these
// show that every one that has, however it came by it, is still stepped in its place.
using Trace = std::vector<std::string>;

class Still : public plat::Component {};

class Stepper : public plat::Component {
 public:
  Stepper(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
  void OnUpdate() override { trace_.push_back(name_ + " frame"); }
  void OnFixedUpdate() override { trace_.push_back(name_ + " fixed"); }

 private:
  Trace& trace_;
  std::string name_;
};

// Has its hooks from the class between it and Component.
class InheritedStepper final : public Stepper {
 public:
  using Stepper::Stepper;
};

// Only a frame hook of its own.
class FrameOnly : public plat::Component {
 public:
  explicit FrameOnly(Trace& trace) : trace_(trace) {}
  void OnUpdate() override { trace_.push_back("frame only"); }

 private:
  Trace& trace_;
};

// One fixed step and one frame: 1/50 s frames with a 1/50 s fixed step.
Trace OneFrame(testing_support::SceneHarness& harness, Trace& trace) {
  trace.clear();
  harness.Frames(1);
  return trace;
}

TEST(EngineStepHooks, EveryComponentWithAHookOfItsOwnOrInheritedIsSteppedInItsPlace) {
  testing_support::SceneHarness harness({}, 1.0 / 50.0);
  auto& engine = harness.engine();
  Trace trace;
  auto& first = engine.CreateObject("first");
  first.AddComponent<Still>();
  first.AddComponent<Stepper>(trace, "a");
  first.AddComponent<Still>();
  first.AddComponent<FrameOnly>(trace);
  auto& second = engine.CreateObject("second");
  second.AddComponent<InheritedStepper>(trace, "b");
  engine.CreateObject("empty").AddComponent<Still>();
  harness.Frames(1);  // starts them

  EXPECT_EQ(OneFrame(harness, trace), (Trace{"a fixed", "b fixed", "a frame", "frame only", "b frame"}));
}

// Past the components the loop keeps a bit for, every component is stepped as before.
TEST(EngineStepHooks, AnObjectWithVeryManyComponentsStepsThemAll) {
  testing_support::SceneHarness harness({}, 1.0 / 50.0);
  auto& engine = harness.engine();
  Trace trace;
  auto& crowded = engine.CreateObject("crowded");
  for (int i = 0; i < 70; ++i) crowded.AddComponent<Still>();
  crowded.AddComponent<Stepper>(trace, "last");
  harness.Frames(1);

  EXPECT_EQ(OneFrame(harness, trace), (Trace{"last fixed", "last frame"}));
}

}  // namespace
