/*
 * Checks what happens when something touches the player fish, told apart by the tag of the other
 * body: health, gun refills, coins and ducks, the save record and the fate of the body itself.
 * BuildRun sets up the run, and tests that need certain levels write them to Record() before it.
 * The tests hand bodies from MakeBody straight to OnTriggerEnter, except the last, which lets the
 * physics find the contact. Health runs down over time, so game time has to pass before a loss is
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/RunFixture.h"

namespace {

namespace fs = std::filesystem;

class PlayerContactTest : public run_test::RunFixture {};

class HurtingTag : public PlayerContactTest, public testing::WithParamInterface<const char*> {};

TEST_P(HurtingTag, AtTheStartOfARunAHitTakesTheHealthFrom100To92AndTheBodyGoesRed) {
  BuildRun();
  plat::GameObject& enemy = MakeBody(GetParam());
  // Turns false once the enemy is destroyed. The plain reference must not be used after that
  // point.
  const plat::ObjectRef enemyRef(&enemy);
  scene_.Frames(1);
  fish_->OnTriggerEnter(enemy);

  EXPECT_FALSE(enemy.GetComponent<game::FishMoveLeft>()->Enabled());
  EXPECT_EQ(enemy.GetComponent<plat::SpriteRenderer>()->color, (plat::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(StateOf(fish_->gameObject()), "FishBoy_damage");
  EXPECT_EQ(StateOf(health_->gameObject()), "healthbarAttacked");
  EXPECT_EQ(Count("Effect"), 1u);
  // One frame short of 0.2 s the enemy is still there and one frame later it is gone, which pins
  // the delay to the frame.
  GameSeconds(0.2 - kFrame);
  EXPECT_TRUE(enemyRef);
  GameSeconds(kFrame);
  EXPECT_FALSE(enemyRef);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 92);
  EXPECT_EQ(healthText_->text, "92%");
}

INSTANTIATE_TEST_SUITE_P(EnemyAndObstacle, HurtingTag, testing::Values("Enemy", "obstacle"),
                         [](const testing::TestParamInfo<const char*>& tag) { return std::string(tag.param); });

TEST_F(PlayerContactTest, HitsGetLighterAsBossesAreBeaten) {
  BuildRun();
  gprog_->bossStrengthIncrease = 1.3f;
  fish_->OnTriggerEnter(MakeBody("Enemy"));
  AfterHealthCount();
  // The 96.67 left is cut down to 96, not rounded to 97.
  EXPECT_EQ(health_->HealthbarAmount, 96);  // 100 - 3.33
}

TEST_F(PlayerContactTest, FoodWithSlot2EmptyRefillsSlot1OnlyByTenTimesItsLevel) {
  Record().gun1_fillspeed = 3;
  BuildRun("");
  const int eaten = Record().fishAte;
  plat::GameObject& food = MakeBody("Food");
  const plat::ObjectRef foodRef(&food);
  fish_->OnTriggerEnter(food);
  EXPECT_EQ(food.GetComponent<plat::SpriteRenderer>()->color, (plat::Color{1.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(food.GetComponent<game::FishMoveLeft>()->Enabled());
  // Slot 1 starts at 10 and gains 10 times its level of 3, so its target is 40; the empty slot 2
  // stays at 0.
  EXPECT_EQ(guns_->gun1TargetLerp, 10 + 30);
  EXPECT_EQ(guns_->gun2TargetLerp, 0);
  EXPECT_EQ(Record().fishAte, eaten + 1);
  EXPECT_EQ(health_->HealthbarAmount, 100);
  GameSeconds(0.2);
  EXPECT_FALSE(foodRef);
}

// Levels 1 and 2 differ, so a refill that used one slot's level for both would show: the targets
// are 20 and 30.
TEST_F(PlayerContactTest, FoodWithAGunInSlot2RefillsBothSlotsByTheirOwnLevels) {
  Record().gun1_fillspeed = 1;
  Record().gun2_fillspeed = 2;
  BuildRun("gun2");
  fish_->OnTriggerEnter(MakeBody("Food"));
  EXPECT_EQ(guns_->gun1TargetLerp, 10 + 10);
  EXPECT_EQ(guns_->gun2TargetLerp, 10 + 20);
}

TEST_F(PlayerContactTest, ACoinAddsTwoToTheWalletTheTallyAndTheLifetimeCount) {
  BuildRun();
  const int coins = wallet_->SpendableCoins();
  const int taken = Record().coinTaken;
  plat::GameObject& coin = MakeBody("Coin");
  const plat::ObjectRef coinRef(&coin);
  fish_->OnTriggerEnter(coin);
  // Read without a frame in between: spendable coins count the gain at once.
  EXPECT_EQ(wallet_->SpendableCoins(), coins + 2);
  EXPECT_EQ(wallet_->CoinCollected, 2);
  EXPECT_EQ(Record().coinTaken, taken + 2);
  EXPECT_EQ(StateOf(coin), "coinTake");
  EXPECT_EQ(Count("Effect"), 1u);
  GameSeconds(1.0 - kFrame);
  EXPECT_TRUE(coinRef);
  GameSeconds(kFrame);
  EXPECT_FALSE(coinRef);
}

TEST_F(PlayerContactTest, ADuckAddsOneAndWritesTheSaveFileAtTheEndOfTheFrame) {
  BuildRun();
  const int ducks = wallet_->SpendableDucks();
  plat::GameObject& duck = MakeBody("Duck");
  // Removed first, so that finding the file later proves it was written anew.
  fs::remove(SaveFilePath());
  fish_->OnTriggerEnter(duck);
  GameSeconds(kFrame);
  // The write may still be under way when the frame ends, so wait before looking.
  game::GlobalManager::Instance->DATA->WaitForWrites();
  EXPECT_TRUE(fs::exists(SaveFilePath()));
  EXPECT_EQ(wallet_->SpendableDucks(), ducks + 1);
  EXPECT_EQ(wallet_->DuckCollected, 1);
  EXPECT_EQ(StateOf(duck), "DuckHit");
  GameSeconds(5.0);
  EXPECT_EQ(Count("Duck"), 1u);  // left to its animation
}

TEST_F(PlayerContactTest, ABossCostsNothingWhileTheShieldIsUp) {
  BuildRun();
  // The shield counts as up while its picture is visible; the hit it absorbs hides it again.
  shield_->GetComponent<plat::SpriteRenderer>()->visible = true;
  fish_->OnTriggerEnter(MakeBody("Boss"));
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 100);
  EXPECT_EQ(StateOf(*shield_), "playerShieldDeactivated");
  EXPECT_FALSE(shield_->GetComponent<plat::SpriteRenderer>()->visible);
  EXPECT_EQ(Count("Effect"), 0u);
}

TEST_F(PlayerContactTest, ABossHurtsByTheHealthFactorAndTheBarFlinchesOnlyAbove20) {
  Record().fish1_health = 1;  // factor 2.0: 2.0 x 0.5 x 10 = 10 a hit
  BuildRun();
  fish_->OnTriggerEnter(MakeBody("Boss"));
  EXPECT_EQ(StateOf(health_->gameObject()), "healthbarAttacked");
  EXPECT_EQ(StateOf(fish_->gameObject()), "FishBoy_damage");
  EXPECT_EQ(Count("Effect"), 2u);  // the kapow and the blood
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 90);

  health_->HealthbarAmount = 20;
  // Back to idle, or the state left by the first hit would hide whether the second one flinches.
  // At exactly 20 it must not, though the 10 points still go.
  health_->gameObject().GetComponent<plat::Animator>()->Play("healthbarIdle");
  fish_->OnTriggerEnter(MakeBody("Boss"));
  EXPECT_NE(StateOf(health_->gameObject()), "healthbarAttacked");
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 10);
}

TEST_F(PlayerContactTest, OtherTagsDoNothing) {
  BuildRun();
  // The last tag differs from "Enemy" only in its first letter's case, so tags have to match
  // exactly.
  for (const char* tag : {"", "Untagged", "BulletGun1", "Falcon", "playerShield", "enemy"}) {
    plat::GameObject& other = MakeBody(tag);
    fish_->OnTriggerEnter(other);
    EXPECT_TRUE(other.GetComponent<game::FishMoveLeft>()->Enabled()) << tag;
  }
  GameSeconds(1.0);
  EXPECT_EQ(health_->HealthbarAmount, 100);
  EXPECT_EQ(wallet_->CoinCollected, 0);
  EXPECT_EQ(Count("Effect"), 0u);
}

TEST_F(PlayerContactTest, TheFishTouchesThingsThroughItsTriggerAreaInTheRun) {
  BuildRun();
  plat::GameObject& enemy = MakeBody("Enemy");
  enemy.GetComponent<game::FishMoveLeft>()->moveSpeed = 4.0f;
  enemy.GetComponent<game::FishMoveLeft>()->magnitude = 0.0f;
  // Level with the fish, so that the enemy's way to the left brings the two circles together; at
  // 0.4 each they touch once their centres are 0.8 apart.
  enemy.transform().position = {0.0f, fish_->transform().position.y, 0.0f};
  enemy.AddComponent<plat::CircleCollider2D>(0.4f);
  plat::GameObject& fish = fish_->gameObject();
  fish.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic);
  fish.AddComponent<plat::CircleCollider2D>(0.4f).isTrigger = true;
  engine().System<plat::PhysicsWorld>();
  GameSeconds(2.0);
  EXPECT_LT(health_->HealthbarAmount, 100);
  EXPECT_EQ(Count("Enemy"), 0u);
}

}  // namespace
