/*
 * Checks how objects leave the engine, how scenes replace one another and how templates are
 * copied. Watched counts its updates and its removal in an Events that lives outside the engine,
 * so the numbers can be read after the component is gone. Small helper components trigger removals
 * from inside a frame step or a destruction hook, and Loader polls a background load from a
 * routine. The harness then runs a few frames and the tests compare counts, names and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectRef.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// Kept apart from the component because the destroyed count matters most once the component no
// longer exists.
struct Events {
  int updates = 0;
  int destroyed = 0;
};

class Watched : public plat::Component {
 public:
  // Holds a reference, so the Events must be declared before the harness that owns the component.
  explicit Watched(Events& events) : events_(events) {}
  void OnUpdate() override { ++events_.updates; }
  void OnDestroy() override { ++events_.destroyed; }

 private:
  Events& events_;
};

// In its frame step removes itself and the object named "victim".
class Remover : public plat::Component {
 public:
  void OnUpdate() override {
    // The lookup gives null when no such object is left, so the result is tested before use.
    if (auto* victim = engine().FindByName("victim")) engine().Destroy(*victim);
    engine().Destroy(gameObject());
  }
};

TEST(EngineRemoval, RemovingDuringTheFrameStepSkipsTheRemovedAndKeepsTheRest) {
  Events before, victim, after, child;  // outlive the harness: its teardown removes the objects
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  engine.CreateObject("before").AddComponent<Watched>(before);
  engine.CreateObject("remover").AddComponent<Remover>();
  // Made after the remover, so its turn in the frame step comes later. Its count of 0 updates
  // shows that the step passes over an object removed while the step is under way.
  auto& victimObject = engine.CreateObject("victim");
  victimObject.AddComponent<Watched>(victim);
  // A child goes with its parent: it gets no update and its destruction hook runs once, without a
  // removal of its own.
  engine.CreateObject("child", &victimObject).AddComponent<Watched>(child);
  engine.CreateObject("after").AddComponent<Watched>(after);

  harness.Frames(2);
  EXPECT_EQ(before.updates, 2);
  EXPECT_EQ(after.updates, 2);
  EXPECT_EQ(victim.updates, 0);
  EXPECT_EQ(child.updates, 0);
  EXPECT_EQ(victim.destroyed, 1);
  EXPECT_EQ(child.destroyed, 1);
  // Five objects were made; the remover, the victim and its child are gone, which leaves "before"
  // and "after".
  EXPECT_EQ(engine.ObjectCount(), 2u);
}

TEST(EngineRemoval, DelayedRemovalRunsOnGameTimeAndRefsTurnNull) {
  Events events;
  testing_support::SceneHarness harness({}, 0.25);
  auto& engine = harness.engine();
  auto& object = engine.CreateObject("soon");
  object.AddComponent<Watched>(events);
  // The reference only observes. It does not keep the object alive and turns null once the object
  // is removed.
  const plat::ObjectRef ref(&object);
  engine.Destroy(object, 1.0);
  // Three frames of 0.25 make 0.75 seconds, short of the delay of 1.0. The fourth frame reaches
  // it.
  harness.Frames(3);
  EXPECT_TRUE(ref);
  harness.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(events.destroyed, 1);
}

TEST(EngineRemoval, ADestructionHookMayRemoveOthers) {
  struct Chain : plat::Component {
    void OnDestroy() override {
      // This asks for another removal while one is being carried out, so the engine's list of
      // removals may grow as it is worked through. Both objects must be gone after the one frame.
      if (auto* next = engine().FindByName("next")) engine().Destroy(*next);
    }
  };
  Events next;
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& first = engine.CreateObject("first");
  first.AddComponent<Chain>();
  engine.CreateObject("next").AddComponent<Watched>(next);
  engine.Destroy(first);
  harness.Frames(1);
  EXPECT_EQ(next.destroyed, 1);
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

// Asks for a scene and counts the frames until the load reports done.
class Loader : public plat::Component {
 public:
  // The counter is shared because the loader goes away with its scene, and the test reads the
  // count after that.
  Loader(std::string target, std::shared_ptr<int> polls) : target_(std::move(target)), polls_(std::move(polls)) {}
  void OnStart() override { StartRoutine("load", Load()); }

 private:
  plat::Routine Load() {
    auto load = engine().LoadSceneAsync(target_);
    // Gives control back once per frame while the load is pending, so the count equals the number
    // of frames that found it unfinished.
    while (!load->done) {
      ++*polls_;
      co_await plat::NextFrame();
    }
    // The test expects an empty log, so a routine that carried on after the scene change would be
    // noticed here.
    plat::Log("never reached: the routine ends with its scene");
  }
  std::string target_;
  std::shared_ptr<int> polls_;
};

TEST(EngineScenes, ABackgroundLoadIsPolledPerFrameAndPersistentObjectsSurvive) {
  Events keeper, local;
  std::vector<std::string> trace;
  testing_support::LogCapture log;
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  engine.SetSceneTrace([&trace](std::string_view scene) { trace.emplace_back(scene); });
  auto polls = std::make_shared<int>(0);
  // The shared counter is captured by value and the rest by reference, so those locals must live
  // as long as the scene may be built.
  engine.RegisterScene("first", [&, polls](plat::Engine& e) {
    auto& kept = e.CreateObject("keeper");
    kept.SetPersistent(true);
    kept.AddComponent<Watched>(keeper);
    e.CreateObject("loader").AddComponent<Loader>("second", polls);
    e.CreateObject("local").AddComponent<Watched>(local);
  });
  engine.RegisterScene("second", [](plat::Engine& e) { e.CreateObject("arrival"); });

  engine.LoadScene("first");
  // In this frame the loader starts, asks for "second" and polls once. The switch shows in the
  // next frame, and the count stays at 1 because the routine is not resumed again.
  harness.Frames(1);
  EXPECT_EQ(engine.ActiveScene(), "first");
  harness.Frames(1);
  EXPECT_EQ(engine.ActiveScene(), "second");
  EXPECT_EQ(*polls, 1);
  harness.Frames(3);

  EXPECT_EQ(trace, std::vector<std::string>({"first", "second"}));
  EXPECT_NE(engine.FindByName("keeper"), nullptr);
  EXPECT_NE(engine.FindByName("arrival"), nullptr);
  EXPECT_EQ(engine.FindByName("local"), nullptr);
  EXPECT_EQ(local.destroyed, 1);
  EXPECT_EQ(keeper.destroyed, 0);
  // The frames run are 1, 1 and 3, so the persistent object missed no update, not even in the
  // frame of the switch.
  EXPECT_EQ(keeper.updates, 5);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(EngineScenes, AnUnknownSceneFailsCleanly) {
  testing_support::LogCapture log;
  testing_support::SceneHarness harness;
  const auto load = harness.engine().LoadSceneAsync("nowhere");
  harness.Frames(2);
  // Failure has a flag of its own and done stays false, so code that waits for done alone would
  // not learn of it.
  EXPECT_TRUE(load->failed);
  EXPECT_FALSE(load->done);
  EXPECT_TRUE(log.Contains("unknown scene nowhere"));
}

TEST(EngineTemplates, CopiesTakeTheTagTheTemplateHasWhenCopied) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& bullet = engine.AddTemplate({"bullet", "Untagged", [](plat::GameObject& o) { o.transform().scale = {2, 2}; }});
  // The returned reference is the engine's own template, so a new tag here affects the copies made
  // afterwards.
  bullet.tag = "BulletGun1";
  auto& first = engine.Instantiate(bullet, {1, 2, 0}, 90.0f);
  // Changed after the first copy was made: that copy keeps "BulletGun1", and the next one takes
  // the new tag.
  bullet.tag = "BulletGun2";
  engine.Instantiate(bullet, {0, 0, 0});
  EXPECT_EQ(first.Tag(), "BulletGun1");
  EXPECT_EQ(first.WorldPosition(), (plat::Vec3{1, 2, 0}));
  EXPECT_EQ(first.transform().rotation, 90.0f);
  // The scale comes from the template's setup function, while position and rotation come from the
  // Instantiate call.
  EXPECT_EQ(first.transform().scale, (plat::Vec2{2, 2}));
  EXPECT_EQ(engine.FindAllWithTag("BulletGun2").size(), 1u);
  EXPECT_EQ(engine.FindWithTag("BulletGun1"), &first);
}

}  // namespace
