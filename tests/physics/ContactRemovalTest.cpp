/*
 * Checks what happens to contacts when handlers remove, deactivate or switch off objects while a
 * step's contacts are being told. MakeBox places boxes that overlap from the start, their Ears
 * write into one Hearing, and an Interferer or a small local component does the disturbing. The
 * tests pin down one rule: a meeting being told reaches both sides, even if a handler removes one
 * of them, while a meeting not yet told is dropped when an object in it has gone. Replacing the
 * scene cuts delivery short altogether.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "physics/PhysicsScene.h"
#include "platform/engine/ObjectRef.h"
#include "support/SceneHarness.h"

namespace {

using physics_test::CountHeardBy;
using physics_test::Hearing;
using physics_test::MakeBox;
using plat::BodyType;

// What a handler does to an object when its own object hears of a contact.
enum class Interference { Remove, Deactivate, SwitchOffCollider };

// Does its interference on either kind of contact, so the same component serves solid and trigger
// boxes. The victim is "self", "other" (the object just met) or the name of an object to look up.
class Interferer : public plat::Component {
 public:
  Interferer(Interference interference, std::string victim)
      : interference_(interference), victim_(std::move(victim)) {}
  void OnTriggerEnter(plat::GameObject& other) override { Act(other); }
  void OnCollisionEnter(plat::GameObject& other) override { Act(other); }

 private:
  void Act(plat::GameObject& other) {
    plat::GameObject* victim = victim_ == "self"    ? &gameObject()
                               : victim_ == "other" ? &other
                                                    : engine().FindByName(victim_);
    // A named victim may have been removed already, in which case there is nothing left to do.
    if (!victim) return;
    switch (interference_) {
      case Interference::Remove: engine().Destroy(*victim); break;
      case Interference::Deactivate: victim->SetActive(false); break;
      case Interference::SwitchOffCollider:
        // The victim must have a collider, as the result is used unchecked; objects from MakeBox
        // have one.
        victim->GetComponent<plat::Collider2D>()->SetEnabled(false);
        break;
    }
  }

  Interference interference_;
  std::string victim_;
};

// Two contacts begin in the same step: fish1 with food1 and fish2 with food2. Each fish's handler
// interferes with the other fish, so whichever contact is told first takes the other one away,
// whole: neither of its sides hears of it.
class PhysicsPendingContact : public testing::TestWithParam<Interference> {};

// The pairs lie 10 units apart, so they cannot touch each other. If fish1 is told first, it takes
// fish2 away and only the fish1 and food1 entries remain; if fish2 is first, it is the other way
// round.
TEST_P(PhysicsPendingContact, ACulpritInAnEarlierContactTakesAPendingContactAwayFromBothSides) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  MakeBox(engine, "fish1", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing)
      .AddComponent<Interferer>(GetParam(), "fish2");
  MakeBox(engine, "food1", {0.5f, 0.0f, 0.0f}, {std::nullopt, false}, hearing);
  MakeBox(engine, "fish2", {10.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing)
      .AddComponent<Interferer>(GetParam(), "fish1");
  MakeBox(engine, "food2", {10.5f, 0.0f, 0.0f}, {std::nullopt, false}, hearing);

  harness.Frames(2);
  // Two entries mean one whole meeting; four would mean that the pending one was told as well. It
  // also guards the access to hearing[0].
  ASSERT_EQ(hearing.size(), 2u);
  // Which pair comes first is left open, so the expectation is built from whichever pair the first
  // entry belongs to.
  const bool firstPair = hearing[0].listener == "fish1" || hearing[0].listener == "food1";
  const std::string fish = firstPair ? "fish1" : "fish2";
  const std::string food = firstPair ? "food1" : "food2";
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(physics_test::Heard{fish, "trigger", food},
                                                     physics_test::Heard{food, "trigger", fish}));
}

INSTANTIATE_TEST_SUITE_P(PhysicsEachInterference, PhysicsPendingContact,
                         testing::Values(Interference::Remove, Interference::Deactivate,
                                         Interference::SwitchOffCollider),
                         [](const testing::TestParamInfo<Interference>& interference) {
                           switch (interference.param) {
                             case Interference::Remove: return std::string("Remove");
                             case Interference::Deactivate: return std::string("Deactivate");
                             case Interference::SwitchOffCollider: return std::string("SwitchOffCollider");
                           }
                           return std::string("Unknown");
                         });

TEST(PhysicsRemoval, AnObjectRemovingItselfHearsOnlyItsFirstContact) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  auto& bullet = MakeBox(engine, "bullet", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, false}, hearing);
  bullet.AddComponent<Interferer>(Interference::Remove, "self");
  // Apart from each other (they would meet too), both touching the bullet.
  MakeBox(engine, "enemyAbove", {0.0f, 0.6f, 0.0f}, {std::nullopt, false}, hearing);
  // The enemies' centres are 1.2 apart, which leaves a gap of 0.2 between them, while each
  // overlaps the bullet by 0.4.
  MakeBox(engine, "enemyBelow", {0.0f, -0.6f, 0.0f}, {std::nullopt, false}, hearing);
  const plat::ObjectRef ref(&bullet);

  harness.Frames(2);
  EXPECT_FALSE(ref);
  ASSERT_EQ(CountHeardBy(hearing, "bullet"), 1);
  // Either enemy may be the one that is told. The first entry can come from either side, so the
  // enemy is its other when the bullet listened, and its listener when the enemy did.
  const std::string hit = hearing[0].listener == "bullet" ? hearing[0].other : hearing[0].listener;
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(physics_test::Heard{"bullet", "collision", hit},
                                                     physics_test::Heard{hit, "collision", "bullet"}));
}

TEST(PhysicsRemoval, BothSidesHearAContactWhoseHandlersRemoveEachOther) {
  // A rocket and the boss that removes it both act on their meeting, whichever is told first.
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  MakeBox(engine, "rocket", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing)
      .AddComponent<Interferer>(Interference::Remove, "other");
  MakeBox(engine, "boss", {0.5f, 0.0f, 0.0f}, {BodyType::Kinematic, true}, hearing)
      .AddComponent<Interferer>(Interference::Remove, "other");
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(physics_test::Heard{"rocket", "trigger", "boss"},
                                                     physics_test::Heard{"boss", "trigger", "rocket"}));
  // Each of the two is removed only by the other's handler, so a count of 0 shows that both
  // handlers ran, although the first had already removed the object told second.
  EXPECT_EQ(engine.ObjectCount(), 0u);
  EXPECT_EQ(engine.System<plat::PhysicsWorld>().BodyCount(), 0u);
}

// The boxes overlap from the start and would meet in the first step, but the coin's OnFixedUpdate
// destroys it before that step's contacts are told. An object on its way out must not be heard by
// the fish either.
TEST(PhysicsRemoval, AnObjectRemovedEarlierInTheStepMeetsNothing) {
  struct RemoveInFixedStep : plat::Component {
    void OnFixedUpdate() override { engine().Destroy(gameObject()); }
  };
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  MakeBox(engine, "fish", {0.0f, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing);
  MakeBox(engine, "coin", {0.5f, 0.0f, 0.0f}, {BodyType::Kinematic, false}, hearing)
      .AddComponent<RemoveInFixedStep>();
  harness.Frames(2);
  EXPECT_TRUE(hearing.empty());
}

TEST(PhysicsRemoval, AHandlerThatReplacesTheSceneEndsTheDelivery) {
  struct LoadNextScene : plat::Component {
    void OnTriggerEnter(plat::GameObject&) override { engine().LoadScene("next"); }
  };
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  // The next scene creates nothing, so any object or body counted at the end would be left over
  // from the old one.
  engine.RegisterScene("next", [](plat::Engine&) {});
  Hearing hearing;
  // Four separate pairs begin in the same step. If delivery went on after the first handler loaded
  // the scene, there could be up to 8 entries.
  for (int i = 0; i < 4; ++i) {
    const float x = 10.0f * static_cast<float>(i);
    MakeBox(engine, "fish" + std::to_string(i), {x, 0.0f, 0.0f}, {BodyType::Dynamic, true}, hearing)
        .AddComponent<LoadNextScene>();
    MakeBox(engine, "food" + std::to_string(i), {x + 0.5f, 0.0f, 0.0f}, {std::nullopt, false}, hearing);
  }
  harness.Frames(2);
  EXPECT_EQ(engine.ObjectCount(), 0u);
  // Only the first contact is told, and only as far as the scene lasted.
  EXPECT_GE(hearing.size(), 1u);
  // One entry if delivery stopped after the first side, two if both sides were told; a third could
  // only come from another pair.
  EXPECT_LE(hearing.size(), 2u);
  EXPECT_EQ(engine.System<plat::PhysicsWorld>().BodyCount(), 0u);
}

}  // namespace
