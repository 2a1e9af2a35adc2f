/*
 * Drives a boss script frame by frame through its hits, its death and its charges. A hit does not
 * lower the health at once but counts it down over half a second, so damage is read after that
 * time. Death takes about three seconds more and then removes the whole copy. A charge is followed
 * by its flags: run drops at the far point, rises for the way back and drops again at home.
 * SpawnBoss returns the script on a child object, so the parent is what tests destroy or watch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/physics/Collider2D.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/WaterSurface.h"
#include "run/flow/RunTestScene.h"

namespace {

using run_test::RunTestScene;

// A run with the player's guns, a first boss due (strength 1.3), and the stage's camera and water.
class Boss : public testing::Test {
 protected:
  Boss() {
    gprog_ = &run_.AddProgression();
    run_.AddPlayer();
    shake_ = &Tagged("MainCamera").AddComponent<plat::CameraShake>();
    water_ = &Tagged("WaterZ").AddComponent<plat::WaterSurface>();
    run_.scene().Frames(1);
    // The flags are set after the first frame and put the run straight into a fight, without
    // waiting for the progression to bring a boss.
    gprog_->CanAttack = true;
    gprog_->bossInstantiated = true;
  }
  plat::GameObject& Tagged(const std::string& tag) {
    plat::GameObject& object = run_.engine().CreateObject(tag);
    object.SetTag(tag);
    return object;
  }
  void Seconds(double seconds) { run_.scene().RealSeconds(seconds); }
  void Frames(std::uint64_t count) { run_.scene().Frames(count); }
  double Now() { return run_.engine().time().realTime; }
  // Steps until `done` holds, at most `limit` seconds; returns whether it came.
  template <class Done>
  bool RunUntil(Done done, double limit = 30.0) {
    const double end = Now() + limit;
    // The condition is tested before the clock, so one that already holds costs no frame and one
    // met on the last frame still counts.
    while (!done()) {
      if (Now() > end) return false;
      Frames(1);
    }
    return true;
  }
  void Hit(game::BossAttackScript& boss, const std::string& tag) { boss.OnTriggerEnter(run_.Projectile(tag)); }

  RunTestScene run_;
  game::GameplayProgression* gprog_ = nullptr;
  plat::CameraShake* shake_ = nullptr;
  plat::WaterSurface* water_ = nullptr;
};

// Damage of one hit on the first boss of a run, after the health has finished counting.
struct DamageRow {
  int level;  // gun damage level of both slots, and the fish's attack level
  // A bullet takes 4 and a rocket 10, times the level factor, times the strength 1.3: at level 2
  // that is 4 * 1.25 * 1.3 = 6.5 and 10 * 1.25 * 1.3 = 16.25.
  float bullet;
  float rocket;
};

TEST(BossDamage, EachHitTakesItsLevelFactorTimesTheBossStrength) {
  for (const DamageRow& row : {DamageRow{1, 5.2f, 13.0f}, DamageRow{2, 6.5f, 16.25f}, DamageRow{3, 7.8f, 19.5f},
                               DamageRow{4, 10.4f, 26.0f}, DamageRow{5, 13.0f, 32.5f}, DamageRow{6, 13.0f, 32.5f},
                               DamageRow{8, 13.0f, 32.5f}}) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    RunTestScene run;
    run.save().gun1_damage = row.level;
    run.save().gun3_damage = row.level;
    run.save().fish1_attack = row.level;
    run.pass().gun1Selected = "gun1";
    run.pass().gun2Selected = "gun3";
    run.AddProgression();
    run.AddPlayer(true);
    run.scene().Frames(1);
    for (const char* tag : {"BulletGun1", "BulletGun2", "Falcon"}) {
      game::BossAttackScript& boss = run.SpawnBoss("Fangtooth");
      boss.OnTriggerEnter(run.Projectile(tag));
      run.scene().RealSeconds(0.5);
      const float expected = std::string(tag) == "Falcon" ? row.rocket : row.bullet;
      EXPECT_NEAR(100.0f - boss.bossHealthAmount, expected, 1e-4f) << tag;
      run.scene().Frames(1);  // the bar shows the health of the frame before
      EXPECT_FLOAT_EQ(boss.bossHealthbar->fillShare, boss.bossHealthAmount / 100.0f);
      // Each hit gets a fresh boss at 100; the extra frame lets the old one go before the next is
      // made.
      run.engine().Destroy(*boss.gameObject().Parent());
      run.scene().Frames(1);
    }
  }
}

TEST_F(Boss, LaterBossesTakeLessFromEachHit) {
  gprog_->bossStrength = 0.5f;  // the fifth boss and later
  game::BossAttackScript& boss = run_.SpawnBoss("grunge");
  Hit(boss, "BulletGun1");
  Seconds(0.5);
  EXPECT_NEAR(boss.bossHealthAmount, 98.0f, 1e-4f);
}

TEST_F(Boss, EmptySecondSlotHasLevelZeroAndDoesNoDamage) {
  game::BossAttackScript& boss = run_.SpawnBoss("kampang");
  EXPECT_EQ(boss.gun2MultiplierUnAdj, 0);
  // The factor starts at zero and level 0 leaves it alone, so the damage multiplies out to zero.
  EXPECT_EQ(boss.gun2MultiplierAdj, 0.0f);
  Hit(boss, "BulletGun2");
  Seconds(0.5);
  EXPECT_EQ(boss.bossHealthAmount, 100.0f);
}

TEST_F(Boss, HitsLessThanHalfASecondApartLoseTheUnshownDamage) {
  game::BossAttackScript& boss = run_.SpawnBoss("Squid");
  const std::uint64_t apart = 13;  // about 0.2 s, the spacing of a burst
  // A new hit starts counting from the health shown at that moment and drops what was left of the
  // hit before. With about 0.4 of each count shown, four hits give roughly 8.5, the last gives its
  // full 5.2, and about 13.7 of the nominal 26 is taken.
  const float shownShare = static_cast<float>(apart) * static_cast<float>(run_test::kFrame) / 0.5f;
  for (int bullet = 0; bullet < 5; ++bullet) {
    Hit(boss, "BulletGun1");
    Frames(apart);
  }
  Seconds(0.5);
  const float taken = 100.0f - boss.bossHealthAmount;
  EXPECT_NEAR(taken, 4.0f * 5.2f * shownShare + 5.2f, 1e-3f);
  EXPECT_NEAR(taken / (5.0f * 5.2f), 0.5f, 0.05f) << "a burst takes about half its nominal damage";
}

TEST_F(Boss, RemovesWhatHitsItAndMakesTheHitEffect) {
  plat::Template& effect = run_.engine().AddTemplate({"hitEffect", "", {}});
  game::BossAttackScript& boss = run_.SpawnBoss("bumbBumb");
  boss.collideParticle = &effect;
  plat::GameObject& bullet = run_.Projectile("BulletGun1");
  boss.OnTriggerEnter(bullet);
  EXPECT_TRUE(bullet.PendingRemoval());
  EXPECT_EQ(boss.gameObject().GetComponent<plat::Animator>()->CurrentState(), "bumbBumbAttack");
  const plat::GameObject* made = run_.engine().FindByName("hitEffect");
  ASSERT_NE(made, nullptr);
  // Removal is only pending, so the bullet's position can still be read here.
  EXPECT_EQ(made->WorldPosition(), bullet.WorldPosition());
}

TEST_F(Boss, BodyNamedOutsideTheTableIsNeverDamaged) {
  game::BossAttackScript& boss = run_.SpawnBoss("Nobody");
  for (const char* tag : {"BulletGun1", "BulletGun2", "Falcon"}) {
    plat::GameObject& shot = run_.Projectile(tag);
    boss.OnTriggerEnter(shot);
    EXPECT_FALSE(shot.PendingRemoval()) << tag;
  }
  Seconds(0.5);
  EXPECT_EQ(boss.bossHealthAmount, 100.0f);
}

TEST_F(Boss, BossAtThreeHitBy5Point2EndsBelowZeroDiesAndHandsTheRunBack) {
  game::BossAttackScript& boss = run_.SpawnBoss("Fangtooth");
  // Taken while the boss lives: once the copy is removed, boss itself must not be touched.
  const plat::ObjectRef root = boss.gameObject().Parent();
  boss.bossHealthAmount = 3.0f;
  Hit(boss, "BulletGun1");
  // The flag is set as the health counts past zero, 3 / 5.2 of the way through the half second, so
  // about 0.3 seconds after the hit and before the count ends.
  ASSERT_TRUE(RunUntil([&] { return boss.isBossDie; }));
  const double died = Now();
  EXPECT_FALSE(boss.gameObject().GetComponent<plat::Collider2D>()->Enabled());
  Seconds(0.5);
  // The count is not stopped at zero: 3 - 5.2 leaves -2.2, while the bar's share stays at 0.
  EXPECT_NEAR(boss.bossHealthAmount, -2.2f, 1e-4f);
  EXPECT_EQ(boss.bossHealthbar->fillShare, 0.0f);
  auto* animator = boss.gameObject().GetComponent<plat::Animator>();
  // The pairs of waits bracket each moment by a few hundredths of a second: the death animation at
  // 1 second, the removal at 3.
  ASSERT_TRUE(RunUntil([&] { return Now() - died >= 0.98; }));
  EXPECT_NE(animator->CurrentState(), "fangtoothDie");
  ASSERT_TRUE(RunUntil([&] { return Now() - died >= 1.03; }));
  EXPECT_EQ(animator->CurrentState(), "fangtoothDie");
  ASSERT_TRUE(RunUntil([&] { return Now() - died >= 2.98; }));
  EXPECT_TRUE(root);
  EXPECT_EQ(run_.LogCount("Continue next boss"), 0);
  ASSERT_TRUE(RunUntil([&] { return Now() - died >= 3.03; }));
  EXPECT_FALSE(root) << "the whole template copy goes";
  EXPECT_EQ(run_.LogCount("Continue next boss"), 1);
  EXPECT_FALSE(gprog_->bossInstantiated);
  EXPECT_FALSE(gprog_->CanAttack);
  EXPECT_EQ(gprog_->BossKilled, 1);
}

TEST_F(Boss, FirstChargeComesFiveNineOrTwelveRealSecondsAfterTheBossIsMade) {
  std::set<long> firstCharges;
  // Thirty seeds are enough for each of the three delays to turn up, and the set comparison also
  // rejects any other delay.
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    run_.engine().random().Seed(seed);
    run_.engine().SetTimeScale(seed % 2 == 0 ? 0.5f : 1.0f);  // the loop runs on real time
    const double made = Now();
    game::BossAttackScript& boss = run_.SpawnBoss("grunge");
    // At half speed a wait on game time would last 10, 18 or 24 real seconds and show up as a
    // wrong delay or a timeout.
    ASSERT_TRUE(RunUntil([&] { return boss.attack; }, 16.0));
    firstCharges.insert(std::lround(Now() - made));
    run_.engine().Destroy(*boss.gameObject().Parent());
    Frames(1);
  }
  EXPECT_EQ(firstCharges, (std::set<long>{5, 9, 12}));
}

TEST_F(Boss, ChargeShakesOnceRunsToThePointPausesAndSwimsBack) {
  game::BossAttackScript& boss = run_.SpawnBoss("kampang");  // speed 8
  boss.StopRoutine("goAttack");  // only the charge the test asks for
  auto* animator = boss.gameObject().GetComponent<plat::Animator>();
  const plat::Vec3 home = boss.gameObject().WorldPosition();
  boss.AttackPlayer();
  Frames(1);
  EXPECT_FALSE(gprog_->CanAttack);
  EXPECT_FALSE(animator->Enabled());
  EXPECT_NEAR(shake_->Strength(), 1.0f, 0.05f);
  Frames(20);
  EXPECT_LT(shake_->Strength(), 0.9f) << "one shake per charge, not one per frame";
  EXPECT_GT(std::fabs(water_->HeightAt(0.0f)), 0.0f);
  // Home is x = 4 and the point x = -4: 8 units at speed 8, about a second each way.
  ASSERT_TRUE(RunUntil([&] { return !boss.run; }, 2.0));
  EXPECT_EQ(boss.gameObject().WorldPosition(), (plat::Vec3{-4.0f, 0.0f, 0.0f}));
  const double arrived = Now();
  ASSERT_TRUE(RunUntil([&] { return boss.run; }, 1.0));
  EXPECT_NEAR(Now() - arrived, 0.2, run_test::kFrame + 1e-9);
  ASSERT_TRUE(RunUntil([&] { return !boss.run; }, 2.0));
  EXPECT_EQ(boss.gameObject().WorldPosition(), home);
  EXPECT_TRUE(gprog_->CanAttack);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_TRUE(boss.shake);
}

// A charge is heard once as it begins: the roar and the splash, not once per frame of the run.
TEST_F(Boss, ChargeRoarsAndSplashesOnceAsItBegins) {
  Tagged("AudioMan").AddComponent<plat::SoundSource>();
  game::BossAttackScript& boss = run_.SpawnBoss("kampang");
  boss.StopRoutine("goAttack");
  boss.bossChargeSfx = "boss_charge";
  boss.splashSfx = "splash";
  Frames(1);
  const auto& device = run_.engine().System<plat::AudioDevice>();
  EXPECT_EQ(device.TimesPlayed("boss_charge"), 0);
  boss.AttackPlayer();
  // Waits for the way back first, because run also drops at the point; the second wait then ends
  // at home, after the whole charge.
  ASSERT_TRUE(RunUntil([&] { return boss.run && !boss.attack; }, 3.0));
  ASSERT_TRUE(RunUntil([&] { return !boss.run; }, 3.0));
  EXPECT_EQ(device.TimesPlayed("boss_charge"), 1);
  EXPECT_EQ(device.TimesPlayed("splash"), 1);
}

TEST_F(Boss, ChargeCalledAgainOnTheWayStartsFromWhereTheBossIs) {
  game::BossAttackScript& boss = run_.SpawnBoss("Squid");
  boss.StopRoutine("goAttack");  // only the charges the test asks for
  boss.speed = 2.0f;
  boss.AttackPlayer();
  Seconds(1.0);
  const plat::Vec3 midway = boss.gameObject().WorldPosition();
  EXPECT_NEAR(midway.x, 2.0f, 0.05f);
  boss.AttackPlayer();
  // A second call overwrites the return point, so the boss ends up midway and not at its first
  // home.
  EXPECT_EQ(boss.semula, midway);
  // run is also down during the pause at the point, so the charge is over only when the wait
  // routine has ended as well.
  ASSERT_TRUE(RunUntil([&] { return !boss.run && !boss.attack && !boss.IsRoutineRunning("wait"); }, 15.0));
  EXPECT_EQ(boss.gameObject().WorldPosition(), midway);
}

TEST_F(Boss, BossKilledMidChargeFinishesTheChargeThenDiesWhileSwimmingBack) {
  game::BossAttackScript& boss = run_.SpawnBoss("Fangtooth");
  boss.speed = 2.0f;  // 8 units to the point: 4 s
  boss.AttackPlayer();
  Seconds(1.0);
  // More than the full health, so zero is passed about a third of a second later, in the middle of
  // the way out.
  boss.reduceBossHealth(150.0f);
  Seconds(1.0);
  EXPECT_TRUE(boss.isBossDie);
  EXPECT_TRUE(boss.attack) << "still charging";
  EXPECT_FALSE(boss.IsRoutineRunning("BossDie"));
  ASSERT_TRUE(RunUntil([&] { return boss.IsRoutineRunning("BossDie"); }, 5.0));
  EXPECT_EQ(boss.gameObject().WorldPosition(), (plat::Vec3{-4.0f, 0.0f, 0.0f})) << "the death starts in the pause";
  Seconds(1.0);
  EXPECT_GT(boss.gameObject().WorldPosition().x, -4.0f) << "it swims back while dying";
  boss.AttackPlayer();
  EXPECT_FALSE(boss.attack) << "a dying boss starts no charge";
  const plat::ObjectRef root = boss.gameObject().Parent();
  // With the second already spent this makes 3.1, just past the 3 seconds a death takes.
  Seconds(2.1);
  EXPECT_FALSE(root);
  EXPECT_EQ(run_.LogCount("Continue next boss"), 1);
}

TEST_F(Boss, FactorTableLeavesTheFactorForLevelsOfZeroOrBelow) {
  for (const auto& [level, factor] : std::initializer_list<std::pair<int, float>>{
           {-1, 0.75f}, {0, 0.75f}, {1, 1.0f}, {2, 1.25f}, {3, 1.5f}, {4, 2.0f}, {5, 2.5f}, {6, 2.5f}, {8, 2.5f}}) {
    // 0.75 is not in the table, so a level that leaves the factor alone can be told from one that
    // sets it.
    float adjusted = 0.75f;
    game::BossAttackScript::AdjustFactor(level, adjusted);
    EXPECT_EQ(adjusted, factor) << "level " << level;
  }
}

}  // namespace
