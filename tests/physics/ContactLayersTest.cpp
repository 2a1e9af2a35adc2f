/*
 * Checks that layers decide which overlapping areas hear each other. Boxes are placed on top of
 * one another, so whether a contact is reported depends on their layers and on what SetLayersMeet
 * has set for that pair. Tests change the setting or a box's layer, run a few frames and compare
 * the list of contacts heard, without regard to order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "physics/PhysicsScene.h"
#include "support/SceneHarness.h"

namespace {

using physics_test::Carrier;
using physics_test::Heard;
using physics_test::Hearing;
using physics_test::MakeBox;
using plat::BodyType;

// Two layers apart from each other and from layer 0, which the tests use as the default.
constexpr int kDrift = 3;
constexpr int kOther = 5;

// A box of `carrier` in `layer`, overlapping every other box made here.
plat::GameObject& BoxIn(plat::Engine& engine, const std::string& name, float x, int layer, Carrier carrier,
                        Hearing& hearing) {
  auto& box = MakeBox(engine, name, {x, 0.0f, 0.0f}, carrier, hearing);
  // Set before any frame runs, so the physics steps never see the box in another layer.
  box.GetComponent<plat::BoxCollider2D>()->layer = layer;
  return box;
}

struct LayerCase {
  const char* name;
  Carrier carrier;
};

// The same rule has to hold however an area is carried: without a Rigidbody2D, as a kinematic
// trigger or as a solid dynamic body.
const LayerCase kCarriers[] = {
    {"MovedByTransform", {std::nullopt, false}},
    {"KinematicTriggers", {BodyType::Kinematic, true}},
    {"Dynamic", {BodyType::Dynamic, false}},
};

class PhysicsLayers : public testing::TestWithParam<LayerCase> {};

// Two boxes of a layer that does not meet itself overlap; a box of the default layer overlaps both.
TEST_P(PhysicsLayers, AreasOfLayersThatDoNotMeetNeverHearEachOtherButHearTheRest) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  engine.System<plat::PhysicsWorld>().SetLayersMeet(kDrift, kDrift, false);
  Hearing hearing;
  BoxIn(engine, "first", 0.0f, kDrift, GetParam().carrier, hearing);
  BoxIn(engine, "second", 0.3f, kDrift, GetParam().carrier, hearing);
  BoxIn(engine, "fish", 0.6f, 0, {BodyType::Kinematic, true}, hearing);
  harness.Frames(3);
  // The match is exact apart from order, so a single report between "first" and "second" would
  // fail it.
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(
                           Heard{"first", "trigger", "fish"}, Heard{"fish", "trigger", "first"},
                           Heard{"second", "trigger", "fish"}, Heard{"fish", "trigger", "second"}));
}

INSTANTIATE_TEST_SUITE_P(PhysicsEachCarrier, PhysicsLayers, testing::ValuesIn(kCarriers),
                         [](const auto& test) { return std::string(test.param.name); });

// Each pair is set on its own: parting 3 from 5 leaves 3 with itself and 5 with 0 as they were.
// The order of the two arguments does not matter, either when setting or when asking.
TEST(PhysicsLayerSay, EveryTwoLayersMeetUntilToldAndTheSayGoesBothWays) {
  plat::PhysicsWorld world;
  EXPECT_TRUE(world.LayersMeet(kDrift, kOther));
  world.SetLayersMeet(kDrift, kOther, false);
  EXPECT_FALSE(world.LayersMeet(kOther, kDrift));
  EXPECT_TRUE(world.LayersMeet(kDrift, kDrift));
  EXPECT_TRUE(world.LayersMeet(kOther, 0));
  world.SetLayersMeet(kOther, kDrift, true);
  EXPECT_TRUE(world.LayersMeet(kDrift, kOther));
}

// Changing the say, or an area's layer, while they overlap takes effect in the next steps:
// allowed again, they meet as if just touched.
TEST(PhysicsLayerSay, OverlappingAreasMeetOnceTheirLayersAreAllowedToMeet) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& world = engine.System<plat::PhysicsWorld>();
  world.SetLayersMeet(kDrift, kOther, false);
  Hearing hearing;
  BoxIn(engine, "drifter", 0.0f, kDrift, {std::nullopt, true}, hearing);
  auto& other = BoxIn(engine, "other", 0.3f, kOther, {std::nullopt, false}, hearing);
  harness.Frames(3);
  ASSERT_TRUE(hearing.empty());

  world.SetLayersMeet(kDrift, kOther, true);
  harness.Frames(3);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(Heard{"drifter", "trigger", "other"},
                                                     Heard{"other", "trigger", "drifter"}));

  hearing.clear();
  other.GetComponent<plat::BoxCollider2D>()->layer = kDrift;
  // The other box is now in the drifter's layer, so turning off that layer's meeting with itself
  // parts them.
  world.SetLayersMeet(kDrift, kDrift, false);
  // These frames let the contact end while the boxes still overlap. Without them the later move to
  // layer 0 could pass as one unbroken touch and report nothing.
  harness.Frames(3);
  other.GetComponent<plat::BoxCollider2D>()->layer = 0;
  harness.Frames(3);
  EXPECT_THAT(hearing, testing::UnorderedElementsAre(Heard{"drifter", "trigger", "other"},
                                                     Heard{"other", "trigger", "drifter"}))
      << "moved out of a layer and back into one it meets, the other area is heard again";
}

}  // namespace
