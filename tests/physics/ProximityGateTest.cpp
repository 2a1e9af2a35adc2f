#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "physics/PhysicsScene.h"
#include "platform/engine/ObjectRef.h"
#include "support/SceneHarness.h"

// Things on a layer that does not meet itself wait outside Box2D's broad phase until something
// they meet comes near. Each case is played twice: with the layer kept apart, and with the layer
// meeting itself, where nothing waits (each case has one such thing moving, or things that never
// touch each other). What every object hears, frame by frame, must be the same both ways.
namespace {

using physics_test::Carrier;
using physics_test::Ear;
using physics_test::Heard;
using physics_test::Hearing;
using physics_test::MakeBox;
using physics_test::Slide;
using plat::BodyType;

constexpr int kApart = 1;
constexpr double kFrame = 0.02;  // one physics step per frame

// What was heard in each frame, and how many bodies waited after each.
struct FrameByFrame {
  std::vector<Hearing> heard;
  std::vector<std::size_t> waiting;
};

class Play {
 public:
  explicit Play(bool keptApart) : harness_({}, kFrame) {
    harness_.engine().System<plat::PhysicsWorld>().SetLayersMeet(kApart, kApart, !keptApart);
  }
  plat::Engine& engine() { return harness_.engine(); }
  Hearing& hearing() { return hearing_; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      harness_.Frames(1);
      run_.heard.push_back(hearing_);
      run_.waiting.push_back(engine().System<plat::PhysicsWorld>().WaitingBodyCount());
      hearing_.clear();
    }
  }
  const FrameByFrame& Result() const { return run_; }

 private:
  testing_support::SceneHarness harness_;
  Hearing hearing_;
  FrameByFrame run_;
};

using Scene = std::function<void(Play&)>;

// A 1 x 1 box of the kept-apart layer.
plat::GameObject& Drifter(Play& play, const std::string& name, plat::Vec3 at, Carrier carrier) {
  auto& box = MakeBox(play.engine(), name, at, carrier, play.hearing());
  box.GetComponent<plat::BoxCollider2D>()->layer = kApart;
  return box;
}

// The player's stand-in: a trigger box of the default layer that never moves.
plat::GameObject& Fish(Play& play, plat::Vec3 at = {}) {
  return MakeBox(play.engine(), "fish", at, {BodyType::Kinematic, true}, play.hearing());
}

// Plays the scene both ways; gives the kept-apart run.
FrameByFrame ExpectSameBothWays(const Scene& scene) {
  Play apart(true);
  scene(apart);
  Play together(false);
  scene(together);
  EXPECT_EQ(apart.Result().heard, together.Result().heard);
  for (const std::size_t waiting : together.Result().waiting) EXPECT_EQ(waiting, 0u);
  return apart.Result();
}

int FirstFrameHeard(const FrameByFrame& run) {
  for (std::size_t frame = 0; frame < run.heard.size(); ++frame) {
    if (!run.heard[frame].empty()) return static_cast<int>(frame);
  }
  return -1;
}

struct DriftCase {
  const char* name;
  Carrier carrier;
  std::optional<plat::Vec2> velocity;  // set on its rigidbody
  float slide = 0.0f;                  // moved by its transform, units per second
  bool waits;                          // while far from the fish
};

// Each way a thing of the kept-apart layer can move into the fish, from 4 units away.
const DriftCase kDrifts[] = {
    {"MovedByTransform", {std::nullopt, false}, std::nullopt, -9.0f, true},
    {"KinematicMovedByTransform", {BodyType::Kinematic, true}, std::nullopt, -9.0f, true},
    {"KinematicWithVelocity", {BodyType::Kinematic, false}, plat::Vec2{-9.0f, 0.0f}, 0.0f, false},
    {"Dynamic", {BodyType::Dynamic, false}, plat::Vec2{-9.0f, 0.0f}, 0.0f, false},
};

class GatedDrift : public testing::TestWithParam<DriftCase> {};

TEST_P(GatedDrift, IsMetInTheSameFrameAsWithoutTheGate) {
  const DriftCase& drift = GetParam();
  const FrameByFrame run = ExpectSameBothWays([&drift](Play& play) {
    Fish(play);
    auto& thing = Drifter(play, "thing", {5.0f, 0.0f, 0.0f}, drift.carrier);
    if (drift.slide != 0.0f) thing.AddComponent<Slide>(drift.slide);
    if (drift.velocity) thing.GetComponent<plat::Rigidbody2D>()->SetVelocity(*drift.velocity);
    play.Frames(40);
  });
  EXPECT_GT(FirstFrameHeard(run), 5) << "met only once it came near";
  EXPECT_EQ(run.waiting.front(), drift.waits ? 1u : 0u) << "a thing the solver moves never waits";
  EXPECT_EQ(run.waiting.back(), drift.waits ? 1u : 0u) << "gone past the fish, it waits again";
}

INSTANTIATE_TEST_SUITE_P(EachWayToMove, GatedDrift, testing::ValuesIn(kDrifts),
                         [](const auto& test) { return std::string(test.param.name); });

// Two layers that each keep apart from themselves but meet each other are not kept apart: their
// things meet, though neither has anything else near.
TEST(ProximityGate, LayersThatMeetEachOtherAreNotKeptApart) {
  testing_support::SceneHarness harness({}, kFrame);
  auto& world = harness.engine().System<plat::PhysicsWorld>();
  world.SetLayersMeet(2, 2, false);
  world.SetLayersMeet(3, 3, false);
  Hearing hearing;
  auto& left = MakeBox(harness.engine(), "left", {-3.0f, 0.0f, 0.0f}, {std::nullopt, true}, hearing);
  auto& right = MakeBox(harness.engine(), "right", {3.0f, 0.0f, 0.0f}, {std::nullopt, false}, hearing);
  left.GetComponent<plat::BoxCollider2D>()->layer = 2;
  right.GetComponent<plat::BoxCollider2D>()->layer = 3;
  right.AddComponent<Slide>(-9.0f);
  harness.Frames(60);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(Heard{"left", "trigger", "right"},
                                                     Heard{"right", "trigger", "left"}));
}

// A shot that moves farther in a step than it and a box are wide together flies along a row of
// waiting boxes:
// it meets each box it lands on, in the frame it lands on it, and none it jumps over.
TEST(ProximityGate, AFastShotMeetsTheWaitingBoxesItLandsOn) {
  const FrameByFrame run = ExpectSameBothWays([](Play& play) {
    for (int i = 0; i < 8; ++i) {
      const float x = 2.0f + 1.37f * static_cast<float>(i);
      Drifter(play, "box" + std::to_string(i), {x, 0.2f, 0.0f}, {std::nullopt, false});
    }
    auto& shot = MakeBox(play.engine(), "shot", {-2.0f, 0.0f, 0.0f}, {BodyType::Kinematic, true}, play.hearing());
    shot.transform().scale = {0.2f, 0.2f};
    shot.GetComponent<plat::Rigidbody2D>()->SetVelocity({80.0f, 0.0f});  // 1.6 units a step
    play.Frames(20);
  });
  int met = 0;
  for (const Hearing& frame : run.heard) met += physics_test::CountHeardBy(frame, "shot");
  EXPECT_GT(met, 0);
  EXPECT_LT(met, 8) << "the shot should jump over some boxes";
  EXPECT_EQ(run.waiting.back(), 8u);
}

// A still thing rests beside what it touches when nothing there can push it: it steps back just
// clear of the fish (still within reach of Box2D's pairing) and in again, each time a step: it is
// heard each time it touches again, whatever carries the fish, a static body included (which
// Box2D never counts as awake).
struct FishCase {
  const char* name;
  Carrier carrier;
};

class RestingBeside : public testing::TestWithParam<FishCase> {};

TEST_P(RestingBeside, IsHeardEachTimeItTouchesAgain) {
  const FrameByFrame run = ExpectSameBothWays([](Play& play) {
    MakeBox(play.engine(), "fish", {}, GetParam().carrier, play.hearing());
    auto& thing = Drifter(play, "thing", {0.9f, 0.0f, 0.0f}, {std::nullopt, false});
    for (int i = 0; i < 3; ++i) {
      play.Frames(3);
      thing.transform().position.x = 1.05f;
      play.Frames(3);
      thing.transform().position.x = 0.9f;
    }
    play.Frames(1);
  });
  int heard = 0;
  for (const Hearing& frame : run.heard) heard += physics_test::CountHeardBy(frame, "thing");
  EXPECT_EQ(heard, 4);
}

INSTANTIATE_TEST_SUITE_P(EachFish, RestingBeside,
                         testing::Values(FishCase{"MovedByTransform", {std::nullopt, false}},
                                         FishCase{"KinematicTrigger", {BodyType::Kinematic, true}},
                                         FishCase{"Static", {BodyType::Static, false}}),
                         [](const auto& test) { return std::string(test.param.name); });

// A waiting thing switched off is moved onto the fish and switched on again; later, one that
// touches the fish is switched off and on in place. Each is heard as it comes back.
TEST(ProximityGate, AThingSwitchedOffAndOnWhileWaitingIsMetAsItComesBack) {
  const FrameByFrame run = ExpectSameBothWays([](Play& play) {
    Fish(play);
    auto& thing = Drifter(play, "thing", {6.0f, 0.0f, 0.0f}, {std::nullopt, false});
    play.Frames(2);
    thing.SetActive(false);
    play.Frames(2);
    thing.transform().position = {0.4f, 0.0f, 0.0f};
    play.Frames(2);
    thing.SetActive(true);
    play.Frames(3);
    thing.SetActive(false);
    play.Frames(2);
    thing.SetActive(true);
    play.Frames(3);
  });
  EXPECT_EQ(run.waiting[1], 1u);
  EXPECT_EQ(run.waiting[3], 0u) << "switched off, it is out of the world, not waiting";
  EXPECT_EQ(FirstFrameHeard(run), 6);
  EXPECT_FALSE(run.heard[11].empty()) << "heard again when switched on in place";
}

// Removing a waiting thing, or one let in that touches the fish, leaves the rest as it was.
TEST(ProximityGate, RemovedThingsLeaveTheGateAndTheWorld) {
  const FrameByFrame run = ExpectSameBothWays([](Play& play) {
    Fish(play);
    auto& far = Drifter(play, "far", {6.0f, 0.0f, 0.0f}, {std::nullopt, false});
    auto& near = Drifter(play, "near", {0.5f, 0.0f, 0.0f}, {std::nullopt, false});
    auto& late = Drifter(play, "late", {4.0f, 0.0f, 0.0f}, {std::nullopt, false});
    late.AddComponent<Slide>(-9.0f);
    play.Frames(2);
    play.engine().Destroy(far);
    play.engine().Destroy(near);
    play.Frames(25);
    EXPECT_EQ(play.engine().System<plat::PhysicsWorld>().BodyCount(), 2u);
  });
  EXPECT_EQ(run.waiting[1], 2u) << "far and late wait; near touches the fish";
  EXPECT_EQ(run.waiting[3], 1u);
  int lateMet = 0;
  for (const Hearing& frame : run.heard) lateMet += physics_test::CountHeardBy(frame, "late");
  EXPECT_EQ(lateMet, 1);
}

}  // namespace
