/*
 * Checks how homing missiles, bullets and gliding objects move, and what missiles and bullets do
 * on contact. Launch() puts a component on a kinematic body, the test sets its fields, and frames
 * then let it steer. One test lets real colliders meet; the others call the trigger or collision
 * handler directly, which needs no colliders. Objects that are to go are first marked as
 * PendingRemoval(), so they can still be asked in the same frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CoinDuckManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/flow/RunTestScene.h"
#include "run/weapons/AutoAim.h"
#include "run/weapons/BulletFireScript.h"
#include "run/weapons/HomingMissileScript.h"

namespace {

using run_test::kFrame;
using run_test::RunTestScene;

class Projectiles : public testing::Test {
 protected:
  plat::Engine& engine() { return run_.engine(); }
  void Frames(std::uint64_t count) { run_.scene().Frames(count); }

  // A projectile with a kinematic body at `at`, carrying component T.
  template <class T>
  T& Launch(plat::Vec3 at, const std::string& name = "projectile") {
    plat::GameObject& object = engine().CreateObject(name);
    object.transform().position = at;
    // Gravity and collisions do not change a kinematic body's velocity, so the tests read what the
    // component set.
    object.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic);
    return object.AddComponent<T>();
  }
  plat::GameObject& Point(const std::string& name, plat::Vec3 at) {
    plat::GameObject& object = engine().CreateObject(name);
    object.transform().position = at;
    return object;
  }

  RunTestScene run_;
};

TEST_F(Projectiles, HomingFliesAtTwoUnitsPerSecondWhateverItsTurnRate) {
  // Nothing but this name links the target to the missile. From the origin the direction is (0.6,
  // 0.8), so at 2 units per second the velocity is (1.2, 1.6) and x / y is 0.75.
  Point("rocket", {3.0f, 4.0f, 0.0f});
  for (const float turnRate : {0.1f, 1.0f, 10.0f, 1000.0f}) {
    auto& missile = Launch<game::HomingMissileScript>({0.0f, 0.0f, 0.0f});
    missile.rotationSpeed = turnRate;
    Frames(2);
    const plat::Vec2 velocity = missile.rb->Velocity();
    EXPECT_NEAR(velocity.Length(), 2.0f, 1e-5f) << "turn rate " << turnRate;
    EXPECT_NEAR(velocity.x / velocity.y, 0.75f, 0.01f) << "straight at the target, turn rate " << turnRate;
    engine().Destroy(missile.gameObject());
  }
}

TEST_F(Projectiles, HomingPictureTurnsAShareOfTheRemainingAnglePerFrame) {
  Point("rocket", {0.0f, 100.0f, 0.0f});  // 90 degrees up
  auto& missile = Launch<game::HomingMissileScript>({0.0f, 0.0f, 0.0f});
  Frames(1);  // started
  const float before = missile.transform().rotation;
  Frames(1);
  // From 0 degrees a frame of 1/64 s would turn it by 90/64, about 1.4 degrees, and the next by a
  // little less, as the remaining angle shrinks.
  const float share = static_cast<float>(kFrame);  // frame time x rotationSpeed 1
  EXPECT_NEAR(missile.rotateToTarget, 90.0f, 0.01f);
  EXPECT_NEAR(missile.transform().rotation - before, (90.0f - before) * share, 0.01f);
}

TEST_F(Projectiles, HomingOnItsTargetStopsAndTurnsToFaceRight) {
  Point("rocket", {1.0f, 1.0f, 0.0f});
  auto& missile = Launch<game::HomingMissileScript>({1.0f, 1.0f, 0.0f});
  // The direction to a target at the same place is zero and counts as angle 0. The picture closes
  // on it by a share per frame, so two frames only bring it below 40.
  missile.transform().rotation = 40.0f;
  Frames(2);
  EXPECT_EQ(missile.rb->Velocity(), (plat::Vec2{}));
  EXPECT_EQ(missile.dir, (plat::Vec3{}));
  EXPECT_LT(missile.transform().rotation, 40.0f);
}

TEST_F(Projectiles, HomingWithoutATargetKeepsFlyingTheWayItPoints) {
  auto& missile = Launch<game::HomingMissileScript>({0.0f, 0.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(missile.rb->Velocity(), (plat::Vec2{2.0f, 0.0f}));
}

TEST_F(Projectiles, HomingExplodesOnItsFirstTriggerContact) {
  plat::Template& explosion = engine().AddTemplate({"explosion", "", {}});
  plat::GameObject& wall = Point("wall", {1.0f, 0.0f, 0.0f});
  // The wall's near face is at x 0.9 and the missile's radius is 0.1, so they touch with the
  // missile at about 0.8, where the explosion must appear.
  wall.AddComponent<plat::BoxCollider2D>(plat::Vec2{0.2f, 4.0f});
  Point("rocket", {5.0f, 0.0f, 0.0f});
  auto& missile = Launch<game::HomingMissileScript>({0.0f, 0.0f, 0.0f}, "falcon");
  missile.gameObject().AddComponent<plat::CircleCollider2D>(0.1f).isTrigger = true;
  missile.explosion = &explosion;
  // An ObjectRef turns false once its object is gone, while the reference missile would dangle
  // after the explosion.
  const plat::ObjectRef flying = &missile.gameObject();
  Frames(64);  // 2 units/s: it meets the wall after about 0.4 s
  EXPECT_FALSE(flying);
  const plat::GameObject* blast = engine().FindByName("explosion");
  ASSERT_NE(blast, nullptr);
  EXPECT_NEAR(blast->WorldPosition().x, 0.8f, 0.1f);
}

TEST_F(Projectiles, HomingPassesItsOwnFishAndShield) {
  plat::Template& explosion = engine().AddTemplate({"explosion", "", {}});
  auto& missile = Launch<game::HomingMissileScript>({0.0f, 0.0f, 0.0f});
  missile.explosion = &explosion;
  Frames(1);
  for (const char* tag : {"Player", "playerShield"}) {
    plat::GameObject& own = Point(tag, {0.0f, 0.0f, 0.0f});
    own.SetTag(tag);
    missile.OnTriggerEnter(own);
    EXPECT_FALSE(missile.gameObject().PendingRemoval()) << tag;
  }
  plat::GameObject& coin = Point("coin", {0.0f, 0.0f, 0.0f});
  coin.SetTag("Coin");
  missile.OnTriggerEnter(coin);
  EXPECT_TRUE(missile.gameObject().PendingRemoval());
  EXPECT_NE(engine().FindByName("explosion"), nullptr);
}

TEST_F(Projectiles, BulletTakesItsSetVelocityBackEveryFrame) {
  auto& bullet = Launch<game::BulletFireScript>({0.0f, 0.0f, 0.0f});
  bullet.velX = 7.0f;
  bullet.velY = 0.5f;
  Frames(1);
  EXPECT_EQ(bullet.rb->Velocity(), (plat::Vec2{7.0f, 0.5f}));
  bullet.rb->SetVelocity({-3.0f, 2.0f});  // a bump
  Frames(1);
  EXPECT_EQ(bullet.rb->Velocity(), (plat::Vec2{7.0f, 0.5f}));
}

// What one hit must cause; removed also tells whether the hit effect appears.
struct BulletHit {
  const char* tag;
  bool removed;
  int enemyKilled;
  int runCoins;
};

TEST_F(Projectiles, BulletSettlesItsSideOfHitsOnEnemiesAndFood) {
  plat::GameObject& wallet = engine().CreateObject("CoinDuckManager");
  wallet.SetTag("CoinDuckManager");
  auto& coins = wallet.AddComponent<game::CoinDuckManager>();
  plat::Template& effect = engine().AddTemplate({"hitEffect", "", {}});
  Frames(1);
  for (const BulletHit& row : {BulletHit{"Enemy", true, 1, 5}, BulletHit{"Food", true, 0, 0},
                               BulletHit{"obstacle", false, 0, 0}, BulletHit{"Coin", false, 0, 0}}) {
    SCOPED_TRACE(row.tag);
    // The rows share one scene and its totals grow, so each compares with its own starting values:
    // after the enemy row CoinCollected is already 5 higher.
    const int killedBefore = run_.save().enemyKilled;
    const int coinsBefore = coins.CoinCollected;
    auto& bullet = Launch<game::BulletFireScript>({0.0f, 0.0f, 0.0f});
    bullet.collideParticle = &effect;
    Frames(1);
    plat::GameObject& other = Point(std::string("other") + row.tag, {1.0f, 2.0f, 0.0f});
    other.SetTag(row.tag);
    bullet.OnCollisionEnter(other);
    EXPECT_EQ(bullet.gameObject().PendingRemoval(), row.removed);
    EXPECT_EQ(run_.save().enemyKilled - killedBefore, row.enemyKilled);
    EXPECT_EQ(coins.CoinCollected - coinsBefore, row.runCoins);
    EXPECT_EQ(coins.CoinCollected, coinsBefore + row.runCoins);
    const plat::GameObject* made = engine().FindByName("hitEffect");
    EXPECT_EQ(made != nullptr, row.removed);
    if (made) {
      // The effect belongs where the hit object is, at (1, 2), and not at the bullet.
      EXPECT_EQ(made->WorldPosition(), other.WorldPosition());
      // Otherwise the obstacle row, which expects no effect, would find the one left by the food
      // row.
      engine().Destroy(*engine().FindByName("hitEffect"));
    }
    Frames(1);
  }
}

TEST_F(Projectiles, GlideLandsExactlyOnItsTargetAtZ0) {
  // Both depths differ from 0 to show that the glide flattens z in its first frame. The way is
  // about 1.12 units long, so 2 s at speed 1 are enough to arrive, and the exact comparison at the
  // end rules out overshooting.
  plat::GameObject& target = Point("target", {1.0f, 0.5f, 3.0f});
  plat::GameObject& glider = Point("glider", {0.0f, 0.0f, 2.0f});
  auto& aim = glider.AddComponent<game::AutoAim>();
  aim.speed = 1.0f;
  aim.attacPos = &target;
  Frames(1);
  const plat::Vec3 first = glider.WorldPosition();
  EXPECT_EQ(first.z, 0.0f);
  EXPECT_NEAR(first.xy().Length(), static_cast<float>(kFrame), 1e-5f);
  run_.scene().RealSeconds(2.0);
  EXPECT_EQ(glider.WorldPosition(), (plat::Vec3{1.0f, 0.5f, 0.0f}));
}

TEST_F(Projectiles, GlideStandsStillWhileTheGameIsStopped) {
  // Far enough away that standing still is not mistaken for having arrived.
  plat::GameObject& target = Point("target", {5.0f, 0.0f, 0.0f});
  plat::GameObject& glider = Point("glider", {0.0f, 0.0f, 0.0f});
  glider.AddComponent<game::AutoAim>().attacPos = &target;
  Frames(1);
  const plat::Vec3 before = glider.WorldPosition();
  engine().SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(glider.WorldPosition(), before);
}

}  // namespace
