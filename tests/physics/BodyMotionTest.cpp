/*
 * Checks how bodies move and turn objects, and how many bodies a scene ends up with. The tests
 * build a scene through a SceneHarness, run it for some frames or seconds, then compare
 * transforms, velocities and counts. With a 0.02 step, 50 frames make one second of game time, so
 * an undisturbed body should end at its start plus its velocity. Contacts land in a Hearing that
 * the Ear components write to, one entry for a side that was told.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "physics/PhysicsScene.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

using physics_test::Hearing;
using physics_test::MakeBox;
using plat::BodyType;

// Gravity is off, so only the velocity acts: x goes from 1 to 1 + 2 = 3 and y from 1 to 1 - 1 = 0.
// Depth is compared exactly, since a 2D step must leave z as it was.
TEST(PhysicsMotion, AVelocityMovesTheObjectAndKeepsItsDepth) {
  testing_support::SceneHarness harness({}, 0.02);  // one fixed step per frame
  auto& engine = harness.engine();
  auto& bullet = engine.CreateObject("bullet");
  bullet.transform().position = {1.0f, 1.0f, 5.0f};
  auto& body = bullet.AddComponent<plat::Rigidbody2D>();
  body.gravityScale = 0.0f;
  body.SetVelocity({2.0f, -1.0f});
  bullet.AddComponent<plat::CircleCollider2D>(0.1f);

  harness.Frames(50);
  EXPECT_NEAR(bullet.transform().position.x, 3.0f, 1e-3f);
  EXPECT_NEAR(bullet.transform().position.y, 0.0f, 1e-3f);
  EXPECT_EQ(bullet.transform().position.z, 5.0f);
  EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
  EXPECT_NEAR(body.Velocity().y, -1.0f, 1e-5f);
}

// The child keeps its local x of 1 while the parent moves to 5, which puts its world x at 6, right
// where the probe lies. Only the probe has an Ear, so this one meeting gives one entry, not two.
TEST(PhysicsMotion, AMovedParentCarriesAChildBody) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& boss = engine.CreateObject("boss");
  auto& bodyPart = engine.CreateObject("body", &boss);
  bodyPart.transform().position = {1.0f, 0.0f, 0.0f};
  bodyPart.AddComponent<plat::Rigidbody2D>(BodyType::Kinematic);
  bodyPart.AddComponent<plat::BoxCollider2D>().isTrigger = true;
  Hearing hearing;
  physics_test::MakeProbe(engine, "probe", {6.0f, 0.0f, 0.0f}, hearing);
  harness.Frames(2);
  boss.transform().position.x = 5.0f;
  harness.Frames(2);
  EXPECT_EQ(hearing.size(), 1u);
  EXPECT_EQ(bodyPart.WorldPosition().x, 6.0f);
}

struct CourseCase {
  const char* name;
  physics_test::Carrier obstacle;
};

class PhysicsKinematicCourse : public testing::TestWithParam<CourseCase> {};

// A solid kinematic body crossing a solid obstacle at 3 units per second.
TEST_P(PhysicsKinematicCourse, AKinematicBodyKeepsItsCourseThroughAnything) {
  testing_support::SceneHarness harness({}, 0.02);
  auto& engine = harness.engine();
  Hearing hearing;
  // The 0.2 offset in y makes the overlap lopsided, so a push from the obstacle would show in y or
  // in the rotation. Undisturbed, the boss goes from -3 to 0 in the second that is run.
  auto& boss = MakeBox(engine, "boss", {-3.0f, 0.2f, 0.0f}, {BodyType::Kinematic, false}, hearing);
  boss.GetComponent<plat::Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
  MakeBox(engine, "obstacle", {0.0f, 0.0f, 0.0f}, GetParam().obstacle, hearing);
  harness.Frames(50);
  EXPECT_EQ(hearing.size(), 2u);
  EXPECT_NEAR(boss.transform().position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(boss.transform().position.y, 0.2f, 1e-4f);
  EXPECT_EQ(boss.transform().rotation, 0.0f);
  EXPECT_EQ(boss.GetComponent<plat::Rigidbody2D>()->Velocity().x, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsEachObstacle, PhysicsKinematicCourse,
                         testing::Values(CourseCase{"Dynamic", {BodyType::Dynamic, false}},
                                         CourseCase{"Kinematic", {BodyType::Kinematic, false}},
                                         CourseCase{"Static", {BodyType::Static, false}},
                                         CourseCase{"Bare", {std::nullopt, false}}),
                         [](const auto& test) { return std::string(test.param.name); });

// The boxes are 1 wide and touch with their centres 1 apart, so the bullet should halt near x =
// -1; unhindered it would reach -3 + 6 = 3. The limit of -0.9 allows a slight overlap, and the
// velocity bound is one-sided so that a rebound passes too.
TEST(PhysicsMotion, ADynamicBodyIsStoppedByAKinematicOne) {
  testing_support::SceneHarness harness({}, 0.02);
  auto& engine = harness.engine();
  Hearing hearing;
  MakeBox(engine, "boss", {0.0f, 0.0f, 0.0f}, {BodyType::Kinematic, false}, hearing);
  auto& bullet = MakeBox(engine, "bullet", {-3.0f, 0.0f, 0.0f}, {BodyType::Dynamic, false}, hearing);
  bullet.GetComponent<plat::Rigidbody2D>()->SetVelocity({6.0f, 0.0f});
  harness.Frames(50);
  EXPECT_EQ(hearing.size(), 2u);
  EXPECT_LT(bullet.transform().position.x, -0.9f) << "the bullet went into the boss";
  EXPECT_LT(bullet.GetComponent<plat::Rigidbody2D>()->Velocity().x, 0.5f) << "the bullet was not stopped";
}

struct FallCase {
  const char* name;
  // Without a value the stone gets a collider but no Rigidbody2D, and the case's gravityScale goes
  // unused.
  std::optional<BodyType> type;
  float gravityScale;
  bool falls;
};

class PhysicsGravity : public testing::TestWithParam<FallCase> {};

// A free fall of one second at 10 units per second squared covers about 5 units, so the bound of
// -4 leaves room for how that second is cut into steps. A stone that must not fall is held to
// exactly 0.
TEST_P(PhysicsGravity, OnlyDynamicBodiesThatScaleGravityFall) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  engine.System<plat::PhysicsWorld>().SetGravity({0.0f, -10.0f});
  auto& stone = engine.CreateObject("stone");
  if (GetParam().type)
    stone.AddComponent<plat::Rigidbody2D>(*GetParam().type).gravityScale = GetParam().gravityScale;
  stone.AddComponent<plat::BoxCollider2D>();
  harness.RealSeconds(1.0);
  if (GetParam().falls) {
    EXPECT_LT(stone.transform().position.y, -4.0f);
  } else {
    EXPECT_EQ(stone.transform().position.y, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(PhysicsEachBody, PhysicsGravity,
                         testing::Values(FallCase{"Dynamic", BodyType::Dynamic, 1.0f, true},
                                         FallCase{"DynamicWithoutGravity", BodyType::Dynamic, 0.0f, false},
                                         FallCase{"Kinematic", BodyType::Kinematic, 1.0f, false},
                                         FallCase{"Static", BodyType::Static, 1.0f, false},
                                         FallCase{"Bare", std::nullopt, 1.0f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

class PhysicsTurning : public testing::TestWithParam<bool> {};

// The crate's top edge is at 0.5 and the post's bottom edge at 0.8 - 0.5 = 0.3, so they strike
// along a strip 0.2 high above the crate's centre, which turns it. The gap of 2 units closes in
// 0.4 s at speed 5.
TEST_P(PhysicsTurning, AGlancingHitTurnsTheObjectUnlessItsRotationIsFrozen) {
  const bool frozen = GetParam();
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  Hearing hearing;
  auto& crate = MakeBox(engine, "crate", {-3.0f, 0.0f, 0.0f}, {BodyType::Dynamic, false}, hearing);
  auto& body = *crate.GetComponent<plat::Rigidbody2D>();
  body.freezeRotation = frozen;
  body.SetVelocity({5.0f, 0.0f});
  MakeBox(engine, "post", {0.0f, 0.8f, 0.0f}, {std::nullopt, false}, hearing);
  harness.RealSeconds(1.0);
  // Without this check the frozen case would pass even if the crate never reached the post.
  ASSERT_FALSE(hearing.empty());
  if (frozen) {
    EXPECT_EQ(crate.transform().rotation, 0.0f);
  } else {
    EXPECT_GT(std::abs(crate.transform().rotation), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(PhysicsFrozenOrNot, PhysicsTurning, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& frozen) {
                           return std::string(frozen.param ? "RotationFrozen" : "FreeToTurn");
                         });

// The fish's two colliders share its one body, and the rock, a collider without a Rigidbody2D,
// gets an implicit one: 2 in all.
TEST(PhysicsBodies, EachObjectHasOneBodyUntilItIsRemoved) {
  testing_support::SceneHarness harness({}, 0.02);
  auto& engine = harness.engine();
  auto& fish = engine.CreateObject("fish");
  fish.AddComponent<plat::Rigidbody2D>();
  fish.AddComponent<plat::BoxCollider2D>();
  fish.AddComponent<plat::CircleCollider2D>();
  auto& rock = engine.CreateObject("rock");
  rock.AddComponent<plat::PolygonCollider2D>(std::vector<plat::Vec2>{{0, 0}, {1, 0}, {0, 1}});
  harness.Frames(1);
  auto& world = engine.System<plat::PhysicsWorld>();
  EXPECT_EQ(world.BodyCount(), 2u);
  engine.Destroy(fish);
  harness.Frames(1);
  EXPECT_EQ(world.BodyCount(), 1u);
}

TEST(PhysicsBodies, ARigidbodyAddedAfterItsColliderTakesCharge) {
  testing_support::SceneHarness harness;
  auto& engine = harness.engine();
  auto& bullet = engine.CreateObject("bullet");
  bullet.AddComponent<plat::BoxCollider2D>();
  harness.Frames(1);  // the box sits on a static body now
  auto& body = bullet.AddComponent<plat::Rigidbody2D>();
  body.gravityScale = 0.0f;
  body.SetVelocity({1.0f, 0.0f});
  harness.RealSeconds(1.0);
  EXPECT_NEAR(bullet.transform().position.x, 1.0f, 0.05f);
  // A count of 1 shows that the static body was replaced, not kept beside the new one.
  EXPECT_EQ(engine.System<plat::PhysicsWorld>().BodyCount(), 1u);
}

TEST(PhysicsBodies, ASecondRigidbodyIsLoggedAndIgnored) {
  // Declared before the harness, so it is in place when the scene is built and outlives it.
  testing_support::LogCapture log;
  testing_support::SceneHarness harness({}, 0.02);
  auto& engine = harness.engine();
  auto& boss = engine.CreateObject("boss");
  boss.AddComponent<plat::Rigidbody2D>(BodyType::Kinematic).SetVelocity({1.0f, 0.0f});
  // If this static body won, the boss would stay at x = 0 instead of reaching 1.
  boss.AddComponent<plat::Rigidbody2D>(BodyType::Static);
  boss.AddComponent<plat::BoxCollider2D>();
  harness.Frames(50);
  EXPECT_TRUE(log.Contains("a second Rigidbody2D on boss is ignored"));
  EXPECT_NEAR(boss.transform().position.x, 1.0f, 1e-4f);
  auto& world = engine.System<plat::PhysicsWorld>();
  EXPECT_EQ(world.BodyCount(), 1u);
  engine.Destroy(boss);
  harness.Frames(1);
  EXPECT_EQ(world.BodyCount(), 0u);
}

}  // namespace
