/*
 * Checks which pairs of areas report a contact, of which kind and when, for areas on dynamic,
 * kinematic, static and implicit bodies. MakeBox gives objects 1 x 1 boxes and an Ear that writes
 * into a Hearing, the harness runs the scene, and the Hearing is compared without regard to order.
 * A meeting is expected as two entries, one from each side naming the other, and it is a trigger
 * meeting as soon as one of the two areas is a trigger. Later tests cover objects that rest, jump,
 * are switched off or carry several areas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "physics/PhysicsScene.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/SceneHarness.h"

namespace {

using physics_test::Carrier;
using physics_test::Ear;
using physics_test::Heard;
using physics_test::Hearing;
using physics_test::MakeBox;
using plat::BodyType;

// How the mover gets to the other object: a Slide changes its position in each frame, or its
// rigidbody is given a velocity.
enum class Moves { ByTransform, ByVelocity };

// One row of the meeting tables: who moves, who waits, and which kind of contact both must hear.
struct MeetingCase {
  const char* name;
  Carrier mover;
  Carrier other;
  const char* kind;
};

// Each mover here has a rigidbody, because the table is also run with ByVelocity, which sets the
// velocity on it. Movers without one belong in kBareMeetings.
const MeetingCase kMeetings[] = {
    {"TriggerMeetsDynamic", {BodyType::Dynamic, true}, {BodyType::Dynamic, false}, "trigger"},
    {"TriggerMeetsKinematic", {BodyType::Dynamic, true}, {BodyType::Kinematic, false}, "trigger"},
    {"TriggerMeetsStaticBody", {BodyType::Dynamic, true}, {BodyType::Static, false}, "trigger"},
    {"TriggerMeetsBareCollider", {BodyType::Dynamic, true}, {std::nullopt, false}, "trigger"},
    {"TriggerMeetsTrigger", {BodyType::Dynamic, true}, {BodyType::Dynamic, true}, "trigger"},
    {"TriggerMeetsBareTrigger", {BodyType::Dynamic, true}, {std::nullopt, true}, "trigger"},
    {"KinematicTriggerMeetsBareCollider", {BodyType::Kinematic, true}, {std::nullopt, false}, "trigger"},
    {"KinematicTriggerMeetsKinematicTrigger",
     {BodyType::Kinematic, true},
     {BodyType::Kinematic, true},
     "trigger"},
    {"SolidMeetsDynamic", {BodyType::Dynamic, false}, {BodyType::Dynamic, false}, "collision"},
    {"SolidMeetsKinematic", {BodyType::Dynamic, false}, {BodyType::Kinematic, false}, "collision"},
    {"SolidMeetsBareCollider", {BodyType::Dynamic, false}, {std::nullopt, false}, "collision"},
    {"KinematicSolidMeetsBareCollider", {BodyType::Kinematic, false}, {std::nullopt, false}, "collision"},
    {"KinematicSolidMeetsKinematic", {BodyType::Kinematic, false}, {BodyType::Kinematic, false}, "collision"},
};

// Things moved by their transform alone (a shield on the fish, a swimmer) meet each other.
const MeetingCase kBareMeetings[] = {
    {"BareTriggerMeetsBareCollider", {std::nullopt, true}, {std::nullopt, false}, "trigger"},
    {"BareSolidMeetsBareCollider", {std::nullopt, false}, {std::nullopt, false}, "collision"},
    {"BareTriggerMeetsStaticBody", {std::nullopt, true}, {BodyType::Static, false}, "trigger"},
};

// The parameter pairs a table row with a way of moving, so one test body covers the combinations
// of both.
class PhysicsMeeting : public testing::TestWithParam<std::tuple<MeetingCase, Moves>> {};

// A mover 3 units left of the other object heads for it at 3 units per second.
TEST_P(PhysicsMeeting, BothSidesHearTheContactOnceWithTheOtherObject) {
  // The boxes touch with their centres 1 apart, so the mover has 2 units to cover, which takes
  // about 0.67 s at speed 3. After 0.5 s it is at x = -1.5 with a gap of 0.5 left; the further
  // second carries it well into the contact.
  const auto& [meeting, moves] = GetParam();
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  auto& mover = MakeBox(engine, "mover", {-3.0f, 0.0f, 0.0f}, meeting.mover, hearing);
  MakeBox(engine, "other", {0.0f, 0.0f, 0.0f}, meeting.other, hearing);
  if (moves == Moves::ByTransform) {
    mover.AddComponent<physics_test::Slide>(3.0f);
  } else {
    mover.GetComponent<plat::Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
  }

  harness.RealSeconds(0.5);
  EXPECT_TRUE(hearing.empty()) << "heard before the areas met";
  harness.RealSeconds(1.0);
  const std::string kind = meeting.kind;
  // The list must match in full, so a contact told twice, or a second kind beside the expected
  // one, fails too. A mover that nothing stops is at x = 1.5 by now and has left the other box
  // again, which must add no entry either.
  EXPECT_THAT(hearing,
              testing::UnorderedElementsAre(Heard{"mover", kind, "other"}, Heard{"other", kind, "mover"}));
}

// The suffix keeps names apart, since a row appears once for each way of moving and GoogleTest
// requires unique names within a suite.
INSTANTIATE_TEST_SUITE_P(PhysicsEachKindOfBody, PhysicsMeeting,
                         testing::Combine(testing::ValuesIn(kMeetings),
                                          testing::Values(Moves::ByTransform, Moves::ByVelocity)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) == Moves::ByTransform ? "_ByTransform"
                                                                                 : "_ByVelocity");
                         });

// Only ByTransform fits here: these movers have no Rigidbody2D to take a velocity.
INSTANTIATE_TEST_SUITE_P(PhysicsBareAreas, PhysicsMeeting,
                         testing::Combine(testing::ValuesIn(kBareMeetings), testing::Values(Moves::ByTransform)),
                         [](const auto& test) { return std::string(std::get<0>(test.param).name); });

TEST(PhysicsContacts, ABodyRestingForLongStillHearsWhatIsMovedOntoIt) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  MakeBox(engine, "fish", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing);
  auto& coin = MakeBox(engine, "coin", {5.0f, 0.0f, 0.0f}, {std::nullopt, false}, hearing);
  harness.RealSeconds(3.0);  // far past the time Box2D would put a still body to sleep
  // From 5 to 0.2 in one jump, so the boxes now overlap by 0.8. Only the coin is touched; the
  // resting fish has to hear of it without having moved itself.
  coin.transform().position.x = 0.2f;
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(Heard{"fish", "trigger", "coin"},
                                                     Heard{"coin", "trigger", "fish"}));
}

// Things that stand still far from everything, then something is set onto them by its transform
// in one jump: both hear it in the first physics step after the jump, however long they stood.
struct JumpCase {
  const char* name;
  Carrier still;
  Carrier jumper;
};

// The names put the jumper first ("jumper Onto still"), while the fields hold the still object
// first. No row has a dynamic body, and Box2D by itself makes no solid contact between two bodies
// when neither is dynamic.
const JumpCase kJumps[] = {
    {"BareTriggerOntoBareCollider", {std::nullopt, false}, {std::nullopt, true}},
    {"BareColliderOntoBareCollider", {std::nullopt, false}, {std::nullopt, false}},
    {"BareColliderOntoStillKinematic", {BodyType::Kinematic, false}, {std::nullopt, false}},
    {"StillKinematicOntoBareTrigger", {std::nullopt, true}, {BodyType::Kinematic, false}},
};

class PhysicsJumpOntoStill : public testing::TestWithParam<JumpCase> {};

// The jumper waits 8 units away for a second, long enough for both to have settled, then lands at
// 0.3, where the boxes overlap by 0.7.
TEST_P(PhysicsJumpOntoStill, BothHearItInTheFirstStepAfterTheJump) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  MakeBox(engine, "still", {0.0f, 0.0f, 0.0f}, GetParam().still, hearing);
  auto& jumper = MakeBox(engine, "jumper", {8.0f, 0.0f, 0.0f}, GetParam().jumper, hearing);
  harness.RealSeconds(1.0);
  // Makes sure that whatever is heard later comes from the jump.
  ASSERT_TRUE(hearing.empty());
  jumper.transform().position.x = 0.3f;
  // A frame need not contain a physics step, so frames are run until fixedTime changes, which is
  // the end of the first frame with a step in it. Running a fixed number of frames instead could
  // hide a contact that comes a step late. The loop relies on game time running; with a time scale
  // of 0 it would not end.
  const double stepBefore = engine.time().fixedTime;
  while (engine.time().fixedTime == stepBefore) harness.Frames(1);
  const std::string kind = GetParam().still.trigger || GetParam().jumper.trigger ? "trigger" : "collision";
  EXPECT_THAT(hearing,
              testing::UnorderedElementsAre(Heard{"still", kind, "jumper"}, Heard{"jumper", kind, "still"}))
      << "no contact heard in the step right after the jump";
}

INSTANTIATE_TEST_SUITE_P(PhysicsEachStillThing, PhysicsJumpOntoStill, testing::ValuesIn(kJumps),
                         [](const auto& test) { return std::string(test.param.name); });

// The boxes overlap from the start, yet contacts come out of physics steps and none is taken while
// the time scale is 0. Once time runs again, the waiting contact is told to both sides.
TEST(PhysicsContacts, NothingMeetsWhileTheGameStandsStill) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  MakeBox(engine, "fish", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing);
  MakeBox(engine, "enemy", {0.5f, 0.0f, 0.0f}, {BodyType::Dynamic, false}, hearing);
  engine.SetTimeScale(0.0f);
  harness.RealSeconds(1.0);
  EXPECT_TRUE(hearing.empty());
  engine.SetTimeScale(1.0f);
  harness.Frames(2);
  EXPECT_EQ(hearing.size(), 2u);
}

TEST(PhysicsContacts, SwitchedOffComponentsHearToo) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing, offHearing;
  auto& fish = MakeBox(engine, "fish", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing);
  // The fish now has two Ears: the one from MakeBox writes to hearing, and this one, switched off,
  // to a separate list so that the two can be told apart. Switching a component off therefore does
  // not keep contacts from it.
  fish.AddComponent<Ear>(offHearing).SetEnabled(false);
  MakeBox(engine, "enemy", {0.5f, 0.0f, 0.0f}, {std::nullopt, false}, hearing);
  harness.Frames(2);
  EXPECT_EQ(hearing.size(), 2u);
  EXPECT_THAT(offHearing, testing::ElementsAre(Heard{"fish", "trigger", "enemy"}));
}

// A rocket with a solid area and a trigger area of one outline meets a swimmer with both in the
// same step, and a boss's trigger with both: each kind is told once, and the rocket removing
// itself on the trigger does not take the solid contact away from the swimmer.
TEST(PhysicsContacts, TwoAreasOfOneObjectMeetAnotherAsOneMeetingEachKindOnce) {
  struct ExplodeOnTrigger : plat::Component {
    void OnTriggerEnter(plat::GameObject&) override { engine().Destroy(gameObject()); }
  };
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  // Builds a rocket with two discs of radius 0.2 on one kinematic body, the second a trigger. The
  // Ear is there to show that the rocket still hears the rest of its meeting after
  // ExplodeOnTrigger has destroyed it.
  const auto rocket = [&](const std::string& name, float x) {
    auto& made = engine.CreateObject(name);
    made.transform().position = {x, 0.0f, 0.0f};
    made.AddComponent<plat::Rigidbody2D>(BodyType::Kinematic);
    made.AddComponent<plat::CircleCollider2D>(0.2f);
    made.AddComponent<plat::CircleCollider2D>(0.2f).isTrigger = true;
    made.AddComponent<ExplodeOnTrigger>();
    made.AddComponent<Ear>(hearing);
  };
  rocket("rocket1", 0.0f);
  // The swimmer's box begins at x = 0, so half of each disc lies inside it. The solid disc gives a
  // collision and the trigger disc a trigger contact.
  MakeBox(engine, "swimmer", {0.5f, 0.0f, 0.0f}, {std::nullopt, false}, hearing);
  rocket("rocket2", 10.0f);
  // The boss's area is itself a trigger, so both discs of rocket2 make trigger contacts with it;
  // they must be told as one.
  MakeBox(engine, "boss", {10.5f, 0.0f, 0.0f}, {std::nullopt, true}, hearing);
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(
                           Heard{"rocket1", "trigger", "swimmer"}, Heard{"swimmer", "trigger", "rocket1"},
                           Heard{"rocket1", "collision", "swimmer"}, Heard{"swimmer", "collision", "rocket1"},
                           Heard{"rocket2", "trigger", "boss"}, Heard{"boss", "trigger", "rocket2"}));
}

// What takes an object's area out of the world for a while.
enum class Absence {
  SwitchedOffCollider,
  InactiveObject,
  InactiveParent,
  // Uses the rigidbody's simulated flag, while SwitchedOffRigidbody disables the component itself.
  NotSimulated,
  SwitchedOffRigidbody
};

class PhysicsAbsence : public testing::TestWithParam<Absence> {
 protected:
  // Takes the fish's area out of the world or puts it back, in the way the test parameter names.
  // The holder matters only for InactiveParent, where the fish itself is left alone. The two
  // rigidbody cases need a fish that has one.
  static void SetPresent(plat::GameObject& holder, plat::GameObject& fish, bool present) {
    switch (GetParam()) {
      case Absence::SwitchedOffCollider: fish.GetComponent<plat::Collider2D>()->SetEnabled(present); break;
      case Absence::InactiveObject: fish.SetActive(present); break;
      case Absence::InactiveParent: holder.SetActive(present); break;
      case Absence::NotSimulated: fish.GetComponent<plat::Rigidbody2D>()->simulated = present; break;
      case Absence::SwitchedOffRigidbody: fish.GetComponent<plat::Rigidbody2D>()->SetEnabled(present); break;
    }
  }
};

TEST_P(PhysicsAbsence, AnAbsentAreaReportsNothingAndReportsAgainWhenBack) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  auto& holder = engine.CreateObject("holder");
  auto& fish = MakeBox(engine, "fish", {-3.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing, &holder);
  MakeBox(engine, "enemy", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, false}, hearing);
  harness.Frames(1);  // bodies made while present

  SetPresent(holder, fish, false);
  // The holder is never moved, so the fish's local position is also its place in the world, and
  // this puts it squarely on the enemy.
  fish.transform().position.x = 0.0f;  // moved onto the enemy while away
  harness.RealSeconds(1.0);
  EXPECT_TRUE(hearing.empty());

  SetPresent(holder, fish, true);
  // The boxes have overlapped for a second by now, so the contact has to begin anew because the
  // area is back, not because anything moved.
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(Heard{"fish", "trigger", "enemy"},
                                                     Heard{"enemy", "trigger", "fish"}));
}

INSTANTIATE_TEST_SUITE_P(PhysicsEachWay, PhysicsAbsence,
                         testing::Values(Absence::SwitchedOffCollider, Absence::InactiveObject,
                                         Absence::InactiveParent, Absence::NotSimulated,
                                         Absence::SwitchedOffRigidbody),
                         [](const testing::TestParamInfo<Absence>& absence) {
                           switch (absence.param) {
                             case Absence::SwitchedOffCollider: return std::string("SwitchedOffCollider");
                             case Absence::InactiveObject: return std::string("InactiveObject");
                             case Absence::InactiveParent: return std::string("InactiveParent");
                             case Absence::NotSimulated: return std::string("NotSimulated");
                             case Absence::SwitchedOffRigidbody: return std::string("SwitchedOffRigidbody");
                           }
                           // Reached only by a value without a case above; a function that returns
                           // a string must still return one there.
                           return std::string("Unknown");
                         });

TEST(PhysicsContacts, OnlyTheSwitchedOnAreaOfAnObjectReports) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  auto& boss = MakeBox(engine, "boss", {0.0f, 0.0f, 0.0f}, {BodyType::Kinematic, true}, hearing);
  // Done before the disc is added, while the box is the only collider that GetComponent can find.
  boss.GetComponent<plat::Collider2D>()->SetEnabled(false);
  // The disc sits 3 units to the side of the boss, so it covers the far probe but not the near
  // one, which lies only in the switched-off box and must stay silent.
  boss.AddComponent<plat::CircleCollider2D>(0.5f, plat::Vec2{3.0f, 0.0f}).isTrigger = true;
  physics_test::MakeProbe(engine, "near", {0.0f, 0.0f, 0.0f}, hearing);
  physics_test::MakeProbe(engine, "far", {3.0f, 0.0f, 0.0f}, hearing);
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(Heard{"boss", "trigger", "far"},
                                                     Heard{"far", "trigger", "boss"}));
}

}  // namespace
