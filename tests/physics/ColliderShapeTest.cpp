/*
 * Checks which area a collider covers by placing probes inside and outside it and reading which of
 * them report a contact. The outline, its offset and the world scale together decide the area, and
 * a change of radius or scale has to reach the world on a later frame. Outlines that cannot form
 * an area are covered too: a box scaled flat is left out until it has size again, and a bad
 * polygon is logged and gives no contacts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "physics/PhysicsScene.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

using physics_test::Hearing;
using physics_test::MakeProbe;
using plat::Vec2;

enum class Outline { Box, Circle, Square };

// Each outline reaches 0.5 from its centre along both axes, so the same probe positions suit all
// three. The offset is in the object's own units, before any scale.
void AddOutline(plat::GameObject& object, Outline outline, Vec2 offset) {
  switch (outline) {
    case Outline::Box: object.AddComponent<plat::BoxCollider2D>(Vec2{1.0f, 1.0f}, offset); break;
    case Outline::Circle: object.AddComponent<plat::CircleCollider2D>(0.5f, offset); break;
    case Outline::Square:
      object.AddComponent<plat::PolygonCollider2D>(
          std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, offset);
      break;
  }
}

// A probe at probeX on the x axis should hear the area exactly when heard is true.
struct ScaleCase {
  const char* name;
  Outline outline;
  Vec2 offset;
  Vec2 parentScale;
  float probeX;
  bool heard;
};

// Each outline is 1 unit across on a child of a parent scaled by 4: 4 units across in the world.
const ScaleCase kScaleCases[] = {
    {"BoxInside", Outline::Box, {}, {4.0f, 4.0f}, 1.8f, true},
    {"BoxOutside", Outline::Box, {}, {4.0f, 4.0f}, 2.3f, false},
    {"CircleInside", Outline::Circle, {}, {4.0f, 4.0f}, 1.8f, true},
    {"CircleOutside", Outline::Circle, {}, {4.0f, 4.0f}, 2.3f, false},
    {"CircleTakesTheLargerFactor", Outline::Circle, {}, {1.0f, 4.0f}, 1.8f, true},
    {"PolygonInside", Outline::Square, {}, {4.0f, 4.0f}, 1.8f, true},
    {"PolygonOutside", Outline::Square, {}, {4.0f, 4.0f}, 2.3f, false},
    {"OffsetIsScaled", Outline::Box, {0.5f, 0.0f}, {4.0f, 4.0f}, 3.8f, true},
    {"OffsetIsScaledOutside", Outline::Box, {0.5f, 0.0f}, {4.0f, 4.0f}, -0.5f, false},
    {"FlippedObjectMirrorsTheOffset", Outline::Box, {0.5f, 0.0f}, {-4.0f, 4.0f}, -3.8f, true},
    {"FlippedObjectMirrorsTheOffsetOutside", Outline::Box, {0.5f, 0.0f}, {-4.0f, 4.0f}, 0.5f, false},
    {"FlippedPolygon", Outline::Square, {0.5f, 0.0f}, {-4.0f, 4.0f}, -3.8f, true},
};

class PhysicsScaledOutline : public testing::TestWithParam<ScaleCase> {};

// Without an offset, a half width of 0.5 times 4 reaches to 2, so 1.8 is inside and 2.3 outside.
// An offset of 0.5 moves the centre to 2 and the area to 0 to 4; with a factor of -4 it is
// mirrored to -4 to 0. A circle stays round under uneven scale and takes the larger factor: with 1
// and 4 its radius is still 2.
TEST_P(PhysicsScaledOutline, AnAreaCoversItsOutlineTimesTheWorldScale) {
  const ScaleCase& scaleCase = GetParam();
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& parent = engine.CreateObject("parent");
  parent.transform().scale = scaleCase.parentScale;
  // The area keeps its own scale, so the factor can reach it only through its parent.
  auto& area = engine.CreateObject("area", &parent);
  AddOutline(area, scaleCase.outline, scaleCase.offset);
  Hearing hearing;
  MakeProbe(engine, "probe", {scaleCase.probeX, 0.0f, 0.0f}, hearing);
  harness.Frames(2);
  EXPECT_EQ(hearing.size(), scaleCase.heard ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(PhysicsEachOutline, PhysicsScaledOutline, testing::ValuesIn(kScaleCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Both probes lie in the 2 by 2 bounds, but the slanted side runs along x + y = 2. The first has a
// sum of 1 and is inside; the second has a sum of 3 and is outside.
TEST(PhysicsShapes, APolygonCoversItsOutlineNotItsBounds) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  engine.CreateObject("ramp").AddComponent<plat::PolygonCollider2D>(
      std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}});
  Hearing hearing;
  MakeProbe(engine, "under", {0.5f, 0.5f, 0.0f}, hearing);
  MakeProbe(engine, "over", {1.5f, 1.5f, 0.0f}, hearing);
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::ElementsAre(physics_test::Heard{"under", "trigger", "ramp"}));
}

// The reach grows from 0.5 to 2 and then, by the scale of 2, to 4, so the probes at 0.4, 1.5 and
// 3.5 are met one after another. A probe already inside stays in contact while the area changes
// and must not be reported again.
TEST(PhysicsShapes, AGrowingAreaReachesFurtherWithoutReportingWhatItAlreadyTouches) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& shield = engine.CreateObject("shield");
  shield.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic);
  auto& disc = shield.AddComponent<plat::CircleCollider2D>(0.5f);
  disc.isTrigger = true;
  Hearing hearing;
  MakeProbe(engine, "near", {0.4f, 0.0f, 0.0f}, hearing);
  MakeProbe(engine, "middle", {1.5f, 0.0f, 0.0f}, hearing);
  MakeProbe(engine, "far", {3.5f, 0.0f, 0.0f}, hearing);
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::ElementsAre(physics_test::Heard{"near", "trigger", "shield"}));

  // Cleared before each change, so the list holds only what that change brought in.
  hearing.clear();
  disc.SetRadius(2.0f);
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::ElementsAre(physics_test::Heard{"middle", "trigger", "shield"}));

  hearing.clear();
  shield.transform().scale = {2.0f, 2.0f};
  harness.Frames(2);
  EXPECT_THAT(hearing, testing::ElementsAre(physics_test::Heard{"far", "trigger", "shield"}));
}

TEST(PhysicsShapes, AnAreaScaledFlatLeavesTheWorldUntilItHasSizeAgain) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& coin = engine.CreateObject("coin");
  // A factor of 0 leaves the box no width and so no area, even though the probe sits on its
  // centre.
  coin.transform().scale = {0.0f, 1.0f};
  coin.AddComponent<plat::BoxCollider2D>();
  Hearing hearing;
  MakeProbe(engine, "fish", {0.0f, 0.0f, 0.0f}, hearing);
  harness.Frames(2);
  EXPECT_TRUE(hearing.empty());
  // The probe has not moved, yet the regained area counts as a new touch and is heard once.
  coin.transform().scale = {1.0f, 1.0f};
  harness.Frames(2);
  EXPECT_EQ(hearing.size(), 1u);
}

// The problem is the end of the expected log line, after the collider's type and the object's
// name.
struct BadPolygon {
  const char* name;
  std::vector<Vec2> points;
  const char* problem;
};

class PhysicsBadPolygon : public testing::TestWithParam<BadPolygon> {};

TEST_P(PhysicsBadPolygon, IsLoggedOnceAndGivesNoArea) {
  testing_support::LogCapture log;
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& rock = engine.CreateObject("rock");
  // Without gravity the rock stays over the probe, so silence means that it has no area and not
  // that it fell away.
  rock.AddComponent<plat::Rigidbody2D>().gravityScale = 0.0f;
  rock.AddComponent<plat::PolygonCollider2D>(GetParam().points);
  Hearing hearing;
  MakeProbe(engine, "fish", {0.0f, 0.0f, 0.0f}, hearing);
  harness.Frames(2);
  rock.transform().scale = {2.0f, 2.0f};  // outline is built again
  harness.Frames(2);
  EXPECT_TRUE(hearing.empty());
  // Comparing the whole list shows that building the outline again after the scale change does not
  // repeat the message, and that nothing else was logged.
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"PolygonCollider2D on rock: " + std::string(GetParam().problem)});
}

// The limits are tried from both sides with two and nine points. The last two have an allowed
// number of points but no usable area: one set lies on a line, the other lies within 0.001 of a
// single place.
INSTANTIATE_TEST_SUITE_P(
    PhysicsEachFault, PhysicsBadPolygon,
    testing::Values(BadPolygon{"TwoPoints", {{0, 0}, {1, 0}}, "3 to 8 points needed"},
                    BadPolygon{"NinePoints",
                               {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0.5f, 0.5f}},
                               "3 to 8 points needed"},
                    BadPolygon{"InALine", {{-1, -1}, {0, 0}, {1, 1}}, "the points enclose no area"},
                    BadPolygon{"AllInOnePlace",
                               {{0, 0}, {0.001f, 0}, {0, 0.001f}, {0, 0}},
                               "the points enclose no area"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
