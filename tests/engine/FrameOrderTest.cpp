/*
 * Pins down the order of work within a frame and the moments when creation hooks run. Recorder and
 * RecordingSystem append a word to one shared Trace from their hooks, routines and delayed call,
 * so the order of the words is the order of execution. The tests clear the trace between phases
 * and compare it whole. They also cover objects built by a scene and objects made in the middle of
 * a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/SceneHarness.h"

namespace {

using Trace = std::vector<std::string>;

class Recorder : public plat::Component {
 public:
  // The trace is held by reference and must outlive the component, so the tests declare it before
  // the harness.
  explicit Recorder(Trace& trace) : trace_(trace) {
    DefineOperation("Delayed", [this] { trace_.push_back("delayed call"); });
  }
  void OnCreate() override {
    trace_.push_back("create");
    // A delay of zero does not mean at once: the call waits for its place after the frame step.
    Invoke("Delayed", 0.0);
    StartRoutine("frames", Frames());
    StartRoutine("end", EndOfFrames());
  }
  void OnStart() override { trace_.push_back("start"); }
  void OnFixedUpdate() override { trace_.push_back("fixed step"); }
  void OnUpdate() override { trace_.push_back("frame step"); }

 private:
  // Both loops wait before they record, so starting them adds no word to the trace. They have no
  // end of their own and live as long as the component lets them.
  plat::Routine Frames() {
    for (;;) {
      co_await plat::NextFrame();
      trace_.push_back("routine");
    }
  }
  plat::Routine EndOfFrames() {
    for (;;) {
      co_await plat::EndOfFrame();
      trace_.push_back("end of frame");
    }
  }
  Trace& trace_;
};

class RecordingSystem : public plat::EngineSystem {
 public:
  explicit RecordingSystem(Trace& trace) : trace_(trace) {}
  void FixedStep(plat::Engine&, double) override { trace_.push_back("physics"); }
  bool HandleInput(plat::Engine&, const plat::InputEvent&) override {
    trace_.push_back("input");
    return false;
  }
  void Draw(plat::Engine&) override { trace_.push_back("draw"); }

 private:
  Trace& trace_;
};

TEST(EngineFrameOrder, OneFrameRunsEveryStepInItsPlace) {
  Trace trace;
  testing_support::SceneHarness harness({}, 0.02);  // exactly one fixed step per frame
  auto& engine = harness.engine();
  engine.AddSystem<RecordingSystem>(trace);
  engine.CreateObject("recorder").AddComponent<Recorder>(trace);
  // Outside a scene build the creation hook runs during AddComponent, while the start hook waits
  // for the first frame.
  ASSERT_EQ(trace, Trace({"create"}));
  trace.clear();

  // The input step needs an event in the queue before the system has something to record.
  engine.input().Push({plat::InputEvent::Type::PointerDown});
  harness.Frames(1);
  EXPECT_EQ(trace, Trace({"start", "fixed step", "physics", "input", "frame step", "delayed call", "routine",
                          "draw", "end of frame"}));
}

TEST(EngineFrameOrder, CreationHooksOfABuildRunAfterTheWholeBuildInComponentOrder) {
  Trace trace;
  struct Named : plat::Component {
    Named(Trace& t, std::string n) : trace(t), name(std::move(n)) {}
    void OnCreate() override {
      // The objects are made in the order first, second. A hook that ran as soon as its component
      // was added would not find "second" and would record "alone".
      const bool sawOther = engine().FindByName("second") != nullptr;
      trace.push_back(name + (sawOther ? " sees second" : " alone"));
    }
    Trace& trace;
    std::string name;
  };
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  engine.RegisterScene("two", [&trace](plat::Engine& e) {
    auto& first = e.CreateObject("first");
    first.AddComponent<Named>(trace, "gun");
    first.AddComponent<Named>(trace, "fish");
    e.CreateObject("second").AddComponent<Named>(trace, "other");
  });
  // No frame is run after this, so the build and its creation hooks must be finished when
  // LoadScene returns.
  engine.LoadScene("two");
  EXPECT_EQ(trace, Trace({"gun sees second", "fish sees second", "other sees second"}));
}

TEST(EngineFrameOrder, ObjectsMadeDuringAFrameStartBeforeTheirFirstStep) {
  Trace trace;
  struct Spawner : plat::Component {
    explicit Spawner(Trace& t) : trace(t) {}
    void OnUpdate() override {
      // Without this guard the second frame would spawn another child and mix its words into the
      // trace.
      if (made) return;
      made = true;
      // The child asks for a zero-delay call and a next-frame routine while it is created here.
      // Neither runs in this frame, although both have their place after the frame step.
      engine().CreateObject("child").AddComponent<Recorder>(trace);
    }
    Trace& trace;
    bool made = false;
  };
  testing_support::SceneHarness harness({}, 0.02);
  harness.engine().CreateObject("spawner").AddComponent<Spawner>(trace);
  harness.Frames(1);
  // Made during the frame step: only its end-of-frame routine runs before the next frame.
  ASSERT_EQ(trace, Trace({"create", "end of frame"}));
  trace.clear();
  harness.Frames(1);
  // Calling front on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "start");
}

}  // namespace
