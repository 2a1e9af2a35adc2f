/*
 * Exercises the two gun slots from configuration through firing to refilling. Guns are chosen in
 * pass() before the first frame, which sets up the slots; an accepted press spends a charge and,
 * if no burst holds the slots, starts one of five bullets, while fish raise a gauge that a later
 * fish turns into a charge. A burst that ends with a boss present refills its gauge and frees the
 * slot; without a boss the slot stays busy until the next fish. Bursts run on real time and fills
 * on game time, so some tests change the time scale to tell them apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/present/audio/AudioDevice.h"
#include "platform/present/audio/SoundSource.h"
#include "run/flow/RunTestScene.h"

namespace {

using run_test::RunTestScene;

class Guns : public testing::Test {
 protected:
  // The fish at y 0 with `gun1` and `gun2` in its slots, a boss in place and attackable.
  void Start(const std::string& gun1 = "gun1", const std::string& gun2 = "") {
    // The selections must stand before the frame below, in which the slots read them.
    run_.pass().gun1Selected = gun1;
    run_.pass().gun2Selected = gun2;
    run_.save().isFirstTimeOpen = false;
    gprog_ = &run_.AddProgression();
    guns_ = &run_.AddPlayer();
    run_.scene().Frames(1);
    // Without CanAttack a press is refused, and without a boss a finished burst does not refill
    // its gauge.
    gprog_->bossInstantiated = true;
    gprog_->CanAttack = true;
  }
  void Frames(std::uint64_t count) { run_.scene().Frames(count); }
  void Seconds(double seconds) { run_.scene().RealSeconds(seconds); }
  bool ButtonOn(const char* tag) { return run_.engine().FindWithTag(tag)->GetComponent<plat::Button>()->Enabled(); }
  game::FireGunScript& fire() { return run_.fireGun(); }

  RunTestScene run_;
  game::GameplayProgression* gprog_ = nullptr;
  game::GunMechanism* guns_ = nullptr;
};

// The gun numbers index the expected bullets, bodies, muzzles and levels; 0 covers both an empty
// name and an unknown one such as "laser".
struct SlotSetup {
  const char* gun1;
  const char* gun2;
  int gun1Number;  // 0: slot left unconfigured
  int gun2Number;
  const char* slotName1;
  const char* slotName2;
};

// Each row makes its own scene (the managers are single live copies).
TEST(GunTable, SlotsTakeTheChosenGunsWithTheirLevels) {
  for (const SlotSetup& row : {SlotSetup{"gun1", "", 1, 0, "plasma", ""}, SlotSetup{"gun2", "gun3", 2, 3, "mango", "grandpa"},
                               SlotSetup{"gun4", "gun1", 4, 1, "redgun", "plasma"},
                               SlotSetup{"laser", "gun2", 0, 2, "", "mango"}}) {
    SCOPED_TRACE(std::string(row.gun1) + " / " + row.gun2);
    RunTestScene run;
    SaveData& save = run.save();
    save.gun1_damage = 2, save.gun1_fillspeed = 7;
    save.gun2_damage = 3, save.gun2_fillspeed = 6;
    save.gun3_damage = 4, save.gun3_fillspeed = 5;
    save.gun4_damage = 8, save.gun4_fillspeed = 1;
    // Pairs of damage and fill speed by gun number. The values differ from gun to gun, so a slot
    // that took another gun's levels would show.
    const std::vector<std::pair<int, int>> levels{{0, 0}, {2, 7}, {3, 6}, {4, 5}, {8, 1}};
    run.pass().gun1Selected = row.gun1;
    run.pass().gun2Selected = row.gun2;
    run.AddProgression();
    game::GunMechanism& guns = run.AddPlayer();
    const std::vector<plat::Template*> bullets{nullptr, guns.gun1Bullet, guns.gun2Bullet, guns.gun3Bullet, guns.gun4Bullet};
    const std::vector<plat::ObjectRef> bodies{{}, guns.gun1Sprite, guns.gun2Sprite, guns.gun3Sprite, guns.gun4Sprite};
    const std::vector<plat::ObjectRef> muzzles{{}, guns.gun1BulletPos, guns.gun2BulletPos, guns.gun3BulletPos,
                                               guns.gun4BulletPos};
    run.scene().Frames(1);

    EXPECT_EQ(guns.whatGunSlot1, row.slotName1);
    EXPECT_EQ(guns.whatGunSlot2, row.slotName2);
    const auto n1 = static_cast<std::size_t>(row.gun1Number);
    const auto n2 = static_cast<std::size_t>(row.gun2Number);
    EXPECT_EQ(guns.gunSlot1Bullet, bullets[n1]);
    EXPECT_EQ(guns.gun1, bodies[n1]);
    EXPECT_EQ(guns.gun1DamageMultiplier, levels[n1].first);
    EXPECT_EQ(guns.gun1RefillSpeedMultiplier, levels[n1].second);
    if (n1 != 0) {
      EXPECT_EQ(guns.slot1BulletPos, muzzles[n1]);
      // The tag names the slot and not the gun: gun1's template is tagged BulletGun1 in the first
      // row, but BulletGun2 in the row where gun1 sits in slot 2.
      EXPECT_EQ(bullets[n1]->tag, "BulletGun1");
      EXPECT_EQ(guns.Gun1SpriteSlot->picture, "art/weapon/gun" + std::to_string(n1));
    }
    EXPECT_EQ(guns.gunSlot2Bullet, bullets[n2]);
    EXPECT_EQ(guns.gun2, bodies[n2]);
    EXPECT_EQ(guns.gun2DamageMultiplier, levels[n2].first);
    EXPECT_EQ(guns.gun2RefillSpeedMultiplier, levels[n2].second);
    if (n2 != 0) {
      EXPECT_EQ(guns.slot2BulletPos, muzzles[n2]);
      EXPECT_EQ(bullets[n2]->tag, "BulletGun2");
    }
    const bool slot2Empty = std::string(row.gun2).empty();
    // The lookup must also return an inactive object, because slot 2 is switched off when its name
    // is empty.
    EXPECT_EQ(run.engine().FindWithTag("GunSlot2", true)->ActiveSelf(), !slot2Empty);
    if (slot2Empty) {
      ASSERT_TRUE(guns.slot2BulletPos);
      EXPECT_EQ(guns.slot2BulletPos->Name(), "anu");
      EXPECT_EQ(guns.slot2BulletPos->WorldPosition(), (plat::Vec3{}));
    }
    // These starting values hold even in the row where slot 1 has no known gun.
    EXPECT_EQ(guns.gun1FillAmount, 10);
    EXPECT_EQ(guns.gun2FillAmount, 10);
    EXPECT_EQ(run.fireGun().gun1Amount, 2);
    EXPECT_EQ(run.fireGun().gun1AmountTx->text, "2");
  }
}

// Fish eaten one by one, each after the previous fill has finished counting.
struct FillExample {
  int level;
  std::vector<int> fills;  // after each fish
  int fishForCharge;       // the fish that finds the gauge full
  int fillAfterCharge;
};

// Each row makes its own scene (the managers are single live copies).
TEST(GunTable, WorkedFillExamples) {
  // A fish adds 10 times the level to a gauge that starts at 10. At level 2 that gives 30, 50, 70,
  // 90 and 110; the sixth fish finds it full, gives a charge and counts from 10 again, ending at
  // 30. What lies above 100 is not carried over, not even the 70 at level 8.
  for (const FillExample& example : {FillExample{1, {20, 30, 40, 50, 60, 70, 80, 90, 100}, 10, 20},
                                     FillExample{2, {30, 50, 70, 90, 110}, 6, 30},
                                     FillExample{8, {90, 170}, 3, 90}}) {
    SCOPED_TRACE("fill-speed level " + std::to_string(example.level));
    RunTestScene run;
    run.AddProgression();
    game::GunMechanism& guns = run.AddPlayer();
    run.scene().Frames(1);
    const auto fish = static_cast<float>(10 * example.level);
    for (const int expected : example.fills) {
      guns.RefillGun1(fish);
      // Lets the fill finish counting, since a fish that comes earlier starts from the number then
      // shown.
      run.scene().RealSeconds(2.0);
      EXPECT_EQ(guns.gun1FillAmount, expected);
      EXPECT_EQ(run.fireGun().gun1Amount, 2) << "a full gauge is no charge by itself";
    }
    ASSERT_EQ(static_cast<int>(example.fills.size()) + 1, example.fishForCharge);
    guns.RefillGun1(fish);
    EXPECT_EQ(run.fireGun().gun1Amount, 3);
    run.scene().RealSeconds(2.0);
    EXPECT_EQ(guns.gun1FillAmount, example.fillAfterCharge);
    EXPECT_EQ(guns.gun1TargetLerp, example.fillAfterCharge);
  }
}

TEST_F(Guns, RefillDuringAFillStartsFromTheShownFill) {
  Start();
  guns_->RefillGun1(10.0f);
  Seconds(0.5);
  // The fill runs from 10 to 20 over 2 s, so after 0.5 s it stands at 12.5 and shows 12. The
  // second fish aims at 12 + 10 = 22, and the rest of the first is lost.
  EXPECT_EQ(guns_->gun1FillAmount, 12);
  guns_->RefillGun1(10.0f);
  Seconds(2.0);
  EXPECT_EQ(guns_->gun1FillAmount, 22) << "two fish 0.5 s apart give about 12, not 20";
}

TEST_F(Guns, FillCountsOnGameTime) {
  Start();
  // At half speed 2 real seconds are 1 game second, half of the fill from 10 to 50, hence 30; the
  // next 2 seconds complete it.
  run_.engine().SetTimeScale(0.5f);
  guns_->RefillGun1(40.0f);
  Seconds(2.0);
  EXPECT_EQ(guns_->gun1FillAmount, 30);
  Seconds(2.0);
  EXPECT_EQ(guns_->gun1FillAmount, 50);
}

// Moments of one burst, in real seconds after the press (frames of 1/64 s round each wait up).
struct BurstMoment {
  double after;
  int bullets;
  bool buttonOn;
  bool gunShown;
  bool swungOut;
};

TEST_F(Guns, BurstTimelineRunsOnRealTime) {
  Start();
  run_.engine().SetTimeScale(0.5f);  // game time at half speed changes nothing in the burst
  plat::GameObject& body = *guns_->gun1.Get();
  const double pressed = run_.engine().time().realTime;
  fire().FireGun1();
  // The press itself spends the charge and counts the burst, before any frame has run.
  EXPECT_EQ(fire().gun1Amount, 1);
  EXPECT_EQ(fire().gun1AmountTx->text, "1");
  EXPECT_EQ(run_.save().plasmaGunFired, 1);
  EXPECT_EQ(guns_->gun1FillAmount, 10);
  int seen = 0;
  // Most moments lie just before or just after an event. The first bullet leaves after about 0.5 s
  // and the others 0.2 s apart; such a wait takes 13 frames, or 0.203 s, so the fifth leaves near
  // 1.31 s and is looked for at 1.34. The swing-out starts near 1.5 s and the gun is hidden near 2
  // s.
  for (const BurstMoment& moment : {BurstMoment{0.0, 0, true, true, false}, BurstMoment{0.48, 0, true, true, false},
                                    BurstMoment{0.52, 1, false, true, false}, BurstMoment{0.68, 1, false, true, false},
                                    BurstMoment{0.72, 2, false, true, false}, BurstMoment{0.88, 2, false, true, false},
                                    BurstMoment{0.92, 3, false, true, false}, BurstMoment{1.08, 3, false, true, false},
                                    BurstMoment{1.12, 4, false, true, false}, BurstMoment{1.28, 4, false, true, false},
                                    BurstMoment{1.34, 5, false, true, false}, BurstMoment{1.48, 5, false, true, false},
                                    BurstMoment{1.53, 5, false, true, true}, BurstMoment{1.98, 5, false, true, true},
                                    BurstMoment{2.03, 5, false, false, true}}) {
    // Frames run one at a time so that the fish can move right after each bullet. Adding one to
    // seen is enough because the shots are many frames apart.
    while (run_.engine().time().realTime - pressed < moment.after) {
      Frames(1);
      if (run_.Bullets("BulletGun1") > seen) {
        ++seen;
        run_.Fish().transform().position.y += 0.25f;  // the next bullet leaves from where the muzzle is then
      }
    }
    SCOPED_TRACE(std::to_string(moment.after) + " s after the press");
    EXPECT_EQ(run_.Bullets("BulletGun1"), moment.bullets);
    EXPECT_EQ(ButtonOn("gun1Btn"), moment.buttonOn);
    EXPECT_EQ(body.ActiveSelf(), moment.gunShown);
    EXPECT_EQ(body.GetComponent<plat::Animator>()->CurrentState() == "gun1SwingOut", moment.swungOut);
  }
  // The check relies on getting the bullets in firing order. Each sits 0.25 above the one before,
  // which shows that the muzzle position is read for each shot and not once per burst.
  const auto bullets = run_.engine().FindAllWithTag("BulletGun1");
  for (std::size_t i = 0; i < bullets.size(); ++i) {
    EXPECT_EQ(bullets[i]->WorldPosition(), (plat::Vec3{-4.2f, -0.1f + 0.25f * static_cast<float>(i), 0.0f}))
        << "bullet " << i + 1;
  }
  EXPECT_FALSE(guns_->isGun1Active) << "the refill with a boss present frees the slot";
  // The refill adds 100 to the 10 in the gauge; the button stays off until that fill has been
  // counted.
  EXPECT_EQ(guns_->gun1TargetLerp, 110);
  Seconds(3.9);  // the fill counts 2 s of game time: 4 s at half speed
  EXPECT_FALSE(ButtonOn("gun1Btn"));
  Seconds(0.2);
  EXPECT_TRUE(ButtonOn("gun1Btn"));
  EXPECT_EQ(guns_->gun1FillAmount, 110);
  guns_->RefillGun1(10.0f);
  EXPECT_EQ(fire().gun1Amount, 2) << "the next fish turns the full gauge into a charge";
}

TEST_F(Guns, TwoPressesWithinHalfASecondSpendTwoChargesAndFireOneBurst) {
  Start();
  // The button stays on until the first bullet, so a second press is possible here. It costs the
  // second charge but starts no burst and leaves the counter at 1.
  fire().FireGun1();
  Seconds(0.25);
  fire().FireGun1();
  EXPECT_EQ(fire().gun1Amount, 0);
  Seconds(2.0);
  EXPECT_EQ(run_.Bullets("BulletGun1"), 5);
  EXPECT_EQ(run_.save().plasmaGunFired, 1);
}

struct RefusedPress {
  const char* why;
  int charges;
  bool canAttack;
  float fishY;
};

// Each row makes its own scene (the managers are single live copies).
TEST(GunTable, PressDoesNothingWithoutChargesOutsideAttackOrWithTheFishHigh) {
  // Each row breaks one condition and keeps the other two, so the refusal has a single cause.
  for (const RefusedPress& press : {RefusedPress{"no charges", 0, true, 0.0f}, RefusedPress{"boss charging", 2, false, 0.0f},
                                    RefusedPress{"fish at y 1", 2, true, 1.0f}}) {
    SCOPED_TRACE(press.why);
    RunTestScene run;
    game::GameplayProgression& gprog = run.AddProgression();
    run.AddPlayer();
    run.scene().Frames(1);
    gprog.bossInstantiated = true;
    gprog.CanAttack = press.canAttack;
    run.fireGun().gun1Amount = press.charges;
    run.Fish().transform().position.y = press.fishY;
    run.fireGun().FireGun1();
    run.scene().RealSeconds(2.0);
    // A refused press keeps its charge, unlike one made while the other slot is busy.
    EXPECT_EQ(run.fireGun().gun1Amount, press.charges);
    EXPECT_EQ(run.Bullets("BulletGun1"), 0);
    EXPECT_EQ(run.save().plasmaGunFired, 0);
  }
}

TEST_F(Guns, PressWhileTheOtherSlotIsBusySpendsAChargeAndFiresNothing) {
  Start("gun1", "gun2");
  gprog_->bossInstantiated = false;  // no refill ends the burst: slot 1 stays busy until a fish
  fire().FireGun1();
  fire().FireGun2();
  EXPECT_EQ(fire().gun2Amount, 1);
  Seconds(3.0);
  EXPECT_EQ(run_.Bullets("BulletGun1"), 5);
  EXPECT_EQ(run_.Bullets("BulletGun2"), 0);
  EXPECT_TRUE(guns_->isGun1Active);
  // The first burst is over, yet slot 1 is still marked active, so this press costs slot 2 its
  // last charge too.
  fire().FireGun2();
  EXPECT_EQ(fire().gun2Amount, 0);
  Seconds(3.0);
  EXPECT_EQ(run_.Bullets("BulletGun2"), 0);
  guns_->RefillGun1(10.0f);  // the next fish frees slot 1
  // Both charges went to presses that fired nothing, so one is put back by hand.
  fire().gun2Amount = 1;
  fire().FireGun2();
  Seconds(2.0);
  EXPECT_EQ(run_.Bullets("BulletGun2"), 5);
  EXPECT_EQ(run_.save().mangoShooterFired, 1);
}

TEST_F(Guns, SecondBurstBeforeTheNextFishLosesTheChargeOfTheFullGauge) {
  Start();
  fire().FireGun1();
  Seconds(4.5);  // burst, then the refill by 100 counts to 110
  ASSERT_EQ(guns_->gun1FillAmount, 110);
  // The gauge at 110 would have become a charge with the next fish. Firing first sets it back to
  // 10 and takes the remaining charge from 1 to 0.
  fire().FireGun1();
  EXPECT_EQ(guns_->gun1FillAmount, 10);
  EXPECT_EQ(fire().gun1Amount, 0);
}

struct GunBurst {
  const char* gun;
  SaveInt32 SaveData::*counter;
  const char* swingOut;  // empty: none
};

// Each row makes its own scene (the managers are single live copies).
TEST(GunTable, EachGunRaisesItsOwnCounterAndPlaysItsOwnSwingOut) {
  for (const GunBurst& row : {GunBurst{"gun1", &SaveData::plasmaGunFired, "gun1SwingOut"},
                              GunBurst{"gun2", &SaveData::mangoShooterFired, "gunSwingOut"},
                              GunBurst{"gun3", &SaveData::grandpaTeethFired, ""},
                              GunBurst{"gun4", &SaveData::redGunFired, "gunSwingOut"}}) {
    SCOPED_TRACE(row.gun);
    RunTestScene run;
    run.pass().gun1Selected = row.gun;
    run.pass().gun2Selected = "";
    game::GameplayProgression& gprog = run.AddProgression();
    game::GunMechanism& guns = run.AddPlayer();
    run.scene().Frames(1);
    gprog.bossInstantiated = true;
    gprog.CanAttack = true;
    run.fireGun().FireGun1();
    // At 1.6 s the swing-out, due at about 1.5 s, has begun, and the gun is not yet hidden.
    run.scene().RealSeconds(1.6);
    EXPECT_EQ(guns.gun1->GetComponent<plat::Animator>()->CurrentState(), row.swingOut);
    const SaveData& save = run.save();
    // Goes through the four counters in each row, so that a gun raising a second one is noticed.
    for (auto counter : {&SaveData::plasmaGunFired, &SaveData::mangoShooterFired, &SaveData::grandpaTeethFired,
                         &SaveData::redGunFired}) {
      EXPECT_EQ(save.*counter, counter == row.counter ? 1 : 0);
    }
    EXPECT_EQ(save.gunFired, 0);
  }
}

// Every gun's burst sounds like the plasma gun: five plasma shots, and none of the other three
// gun sounds, even when they are set.
TEST(GunSounds, EveryBulletPlaysThePlasmaShot) {
  for (const char* gun : {"gun1", "gun2", "gun3", "gun4"}) {
    SCOPED_TRACE(gun);
    RunTestScene run;
    run.pass().gun1Selected = gun;
    run.save().isFirstTimeOpen = false;
    plat::GameObject& audioMan = run.engine().CreateObject("AudioMan");
    audioMan.SetTag("AudioMan");
    audioMan.AddComponent<plat::SoundSource>();
    game::GameplayProgression& gprog = run.AddProgression();
    game::GunMechanism& guns = run.AddPlayer();
    guns.mangoShooterSfx = "gun2_shot";
    guns.grandpaTeethSfx = "gun3_shot";
    guns.redgunSfx = "gun4_shot";
    run.scene().Frames(1);
    gprog.bossInstantiated = gprog.CanAttack = true;
    run.fireGun().FireGun1();
    // The five shots are out after about 1.3 s, so the longer wait would also catch a sixth.
    run.scene().RealSeconds(2.5);
    const auto& device = run.engine().System<plat::AudioDevice>();
    EXPECT_EQ(device.TimesPlayed(guns.plasmagunSfx), 5);
    for (const char* other : {"gun2_shot", "gun3_shot", "gun4_shot"}) EXPECT_EQ(device.TimesPlayed(other), 0) << other;
  }
}

}  // namespace
