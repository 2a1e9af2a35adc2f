/*
 * Steps swimmers through small scenes and checks their travel, their removal at the edges and what
 * a bullet or the shield does to them. Three tests call the swimmer's collision or trigger method
 * directly, while a fourth lets the physics world bring the contact about. A hit swimmer goes only
 * after a short delay, so tests read its state right after the hit, let game time pass and then
 * ask an ObjectRef, taken beforehand, whether the object is still there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/RunFixture.h"
#include "run/world/FishMovingSine.h"

namespace {

using game::FishMoveLeft;

class SwimmerTest : public run_test::RunFixture {
 protected:
  SwimmerTest() { BuildRun(); }

  FishMoveLeft& Swimmer(const std::string& name, plat::Vec3 at, bool right, float speed = 5.0f) {
    plat::GameObject& body = MakeBody("Enemy", name);
    body.transform().position = at;
    auto& motion = *body.GetComponent<FishMoveLeft>();
    motion.facingRight = right;
    motion.moveSpeed = speed;
    return motion;
  }
  // Carries no collider, so a hit comes only from a direct call unless the test adds one; the
  // sprite is there to be turned red.
  plat::GameObject& Bullet(const char* tag) {
    plat::GameObject& bullet = engine().CreateObject("bullet");
    bullet.SetTag(tag);
    bullet.AddComponent<plat::SpriteRenderer>().picture = "art/weapon/gun1_bullet";
    return bullet;
  }
  static float X(const FishMoveLeft& motion) { return motion.transform().position.x; }
};

TEST_F(SwimmerTest, ASwimmerTravelsLeftWithAWobbleOnTheSharedGameClockAndKeepsItsScale) {
  FishMoveLeft& motion = Swimmer("minnow", {0.0f, 1.0f, 0.0f}, false, 4.0f);
  motion.magnitude = 0.5f;
  motion.frequency = 3.0f;
  motion.transform().scale = {0.8f, 0.8f};
  scene_.Frames(1);
  for (int frame = 0; frame < 64; ++frame) {
    motion.transform().scale = {-1.0f, 2.0f};  // whatever touched it is put right
    scene_.Frames(1);
    const double clock = engine().time().gameTime;
    EXPECT_NEAR(motion.pos.y, 1.0f, 1e-6f);
    // pos holds the straight path and the wobble is added only to the transform. The phase comes
    // from the game clock itself, not from the swimmer's age: at clock 0.5 the height is 1 + 0.5 *
    // sin(1.5), about 1.5.
    EXPECT_NEAR(motion.transform().position.y, 1.0 + 0.5 * std::sin(clock * 3.0), 1e-5);
    EXPECT_EQ(motion.transform().scale, (plat::Vec2{0.8f, 0.8f}));
  }
  // The first frame outside the loop counts too: 65 frames of 1/64 second at speed 4 make 4.0625
  // units.
  EXPECT_NEAR(X(motion), -4.0f * 65.0f / 64.0f, 1e-4f);
}

TEST_F(SwimmerTest, LeftTravellersGoPastMinus11ExceptTheCrane) {
  FishMoveLeft& minnow = Swimmer("minnow", {-10.9f, 0.0f, 0.0f}, false);
  FishMoveLeft& crane = Swimmer("crane", {-10.9f, 0.0f, 0.0f}, false);
  const plat::ObjectRef minnowRef(&minnow.gameObject());
  GameSeconds(1.0);
  EXPECT_FALSE(minnowRef);
  // At the default speed of 5 the crane reaches about -15.9 in one second, far past the limit that
  // removed the minnow.
  EXPECT_LT(X(crane), -15.0f);
}

TEST_F(SwimmerTest, TheCargoshipWrapsAroundForEverAndOtherRightTravellersGo) {
  FishMoveLeft& ship = Swimmer("cargoship", {13.9f, 3.72f, 0.0f}, true, 2.0f);
  // Without a wobble the height stays exactly 3.72, which the equality checks below need.
  ship.magnitude = 0.0f;
  FishMoveLeft& other = Swimmer("tug", {13.9f, 3.72f, 0.0f}, true, 2.0f);
  const plat::ObjectRef otherRef(&other.gameObject());
  while (X(ship) <= 14.0f) scene_.Frames(1);
  // The loop ends on the frame that passes 14; the wrap comes on the next one and adds no travel
  // of its own, so the position is exactly -14.1.
  scene_.Frames(1);
  EXPECT_EQ(ship.transform().position, (plat::Vec3{-14.1f, 3.72f, 0.0f}));
  EXPECT_EQ(ship.pos, (plat::Vec3{-14.1f, 3.72f, 0.0f}));
  EXPECT_FALSE(otherRef);
  GameSeconds(3.0);
  EXPECT_NEAR(X(ship), -14.1f + 6.0f, 0.05f);
}

TEST_F(SwimmerTest, ShootingFoodKillsItForNothingAndShootingAnEnemyPaysFiveCoins) {
  plat::GameObject& food = MakeBody("Food");
  plat::GameObject& enemy = MakeBody("Enemy");
  const plat::ObjectRef foodRef(&food), enemyRef(&enemy);
  const int coins = wallet_->SpendableCoins();
  scene_.Frames(1);
  food.GetComponent<FishMoveLeft>()->OnCollisionEnter(Bullet("BulletGun1"));
  EXPECT_EQ(wallet_->SpendableCoins(), coins);
  EXPECT_FALSE(food.GetComponent<FishMoveLeft>()->Enabled());
  EXPECT_EQ(food.GetComponent<plat::SpriteRenderer>()->color, (plat::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  enemy.GetComponent<FishMoveLeft>()->OnCollisionEnter(Bullet("Falcon"));
  EXPECT_EQ(wallet_->SpendableCoins(), coins + 5);
  EXPECT_EQ(wallet_->CoinCollected, 5);
  GameSeconds(0.2);
  EXPECT_FALSE(foodRef);
  EXPECT_FALSE(enemyRef);
}

TEST_F(SwimmerTest, ABulletThatHitsAnObstacleTurnsRedAndGoesWhileTheObstacleMovesOn) {
  plat::GameObject& rock = MakeBody("obstacle");
  rock.GetComponent<FishMoveLeft>()->moveSpeed = 2.0f;
  plat::GameObject& bullet = Bullet("BulletGun2");
  const plat::ObjectRef bulletRef(&bullet);
  scene_.Frames(1);
  rock.GetComponent<FishMoveLeft>()->OnCollisionEnter(bullet);
  EXPECT_EQ(bullet.GetComponent<plat::SpriteRenderer>()->color, (plat::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(rock.GetComponent<FishMoveLeft>()->Enabled());
  const float x = rock.transform().position.x;
  GameSeconds(0.2);
  EXPECT_FALSE(bulletRef);
  EXPECT_LT(rock.transform().position.x, x - 0.3f);
  EXPECT_EQ(wallet_->CoinCollected, 0);
}

TEST_F(SwimmerTest, ABulletFliesIntoAnEnemyThroughThePhysicsWorld) {
  plat::GameObject& enemy = MakeBody("Enemy");
  enemy.transform().position = {3.0f, 0.0f, 0.0f};
  enemy.GetComponent<FishMoveLeft>()->magnitude = 0.0f;
  enemy.AddComponent<plat::CircleCollider2D>(0.4f);
  plat::GameObject& bullet = Bullet("BulletGun1");
  bullet.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic).SetVelocity({6.0f, 0.0f});
  bullet.AddComponent<plat::BoxCollider2D>(plat::Vec2{0.4f, 0.3f});
  const plat::ObjectRef enemyRef(&enemy);
  GameSeconds(1.0);
  EXPECT_FALSE(enemyRef);
  EXPECT_EQ(wallet_->CoinCollected, 5);
}

TEST_F(SwimmerTest, AnEnemyMeetingTheRaisedShieldDiesWithoutPay) {
  plat::GameObject& enemy = MakeBody("Enemy");
  plat::GameObject& food = MakeBody("Food");
  const plat::ObjectRef enemyRef(&enemy), foodRef(&food);
  scene_.Frames(1);
  enemy.GetComponent<FishMoveLeft>()->OnTriggerEnter(*shield_);  // the shield is down
  EXPECT_TRUE(enemy.GetComponent<FishMoveLeft>()->Enabled());

  // Whether the shield is up is read from its sprite's visibility.
  shield_->GetComponent<plat::SpriteRenderer>()->visible = true;
  food.GetComponent<FishMoveLeft>()->OnTriggerEnter(*shield_);
  enemy.GetComponent<FishMoveLeft>()->OnTriggerEnter(*shield_);
  EXPECT_EQ(StateOf(*shield_), "playerShieldDeactivated");
  GameSeconds(0.2);
  EXPECT_FALSE(enemyRef);
  EXPECT_TRUE(foodRef);
  EXPECT_EQ(wallet_->CoinCollected, 0);
}

TEST_F(SwimmerTest, APatrollingSwimmerFirstTravelsRightAndTurnsAtItsEdges) {
  plat::GameObject& jelly = engine().CreateObject("jelly");
  jelly.transform().position = {0.0f, 0.0f, 0.0f};
  auto& patrol = jelly.AddComponent<game::FishMovingSine>();
  patrol.LeftEdge = -1.0f;
  patrol.RightEdge = 1.0f;
  patrol.moveSpeed = 2.0f;
  scene_.Frames(2);
  EXPECT_GT(patrol.pos.x, 0.0f);
  float lowest = 0.0f, highest = 0.0f;
  // Six seconds at speed 2 are 12 units, about three laps of the 4 units from one edge to the
  // other and back.
  for (int frame = 0; frame < 64 * 6; ++frame) {
    scene_.Frames(1);
    lowest = std::min(lowest, patrol.pos.x);
    highest = std::max(highest, patrol.pos.x);
  }
  // One frame moves 2/64, about 0.03 units, so the tolerance covers a turn that is off by one
  // step.
  EXPECT_NEAR(highest, 1.0f, 0.05f);
  EXPECT_NEAR(lowest, -1.0f, 0.05f);
  patrol.move = false;
  const plat::Vec3 still = jelly.transform().position;
  scene_.Frames(10);
  // Equality of the whole position shows that the wobble stops along with the travel.
  EXPECT_EQ(jelly.transform().position, still);
}

}  // namespace
