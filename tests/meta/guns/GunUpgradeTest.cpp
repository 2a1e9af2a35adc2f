#include <gtest/gtest.h>

#include <string>

#include "meta/guns/GunPanelFixture.h"
#include "core/GunTable.h"
#include "platform/present/anim/Animator.h"

namespace {

using game::GunTable;
using game::ShopGun;
using gun_test::GunPanelFixture;

// One of a gun's two stats as the tab shows it: its raise control, max marker and level field.
struct StatRow {
  const char* control;
  const char* maxMarker;
  SaveInt32 SaveData::* ShopGun::*level;
  SaveInt32 SaveData::* ShopGun::*savedPrice;
};
const StatRow kStats[] = {
    {"payDamage", "payDamageMax", &ShopGun::damage, &ShopGun::damagePrice},
    {"payFillSpeed", "payFillSpeedMax", &ShopGun::fillspeed, &ShopGun::fillspeedPrice},
};

class GunRaises : public GunPanelFixture {
 protected:
  void OwnEveryGun() { Record().gun2_unlocked = Record().gun3_unlocked = Record().gun4_unlocked = true; }
  std::string PriceOf(const StatRow& stat) {
    return Find(stat.control)->FindChild("caption")->GetComponent<plat::Label>()->text;
  }
};

// Every level of every gun's two stats: the price 100 x level, also written into the save record,
// up to level 7; at level 8 the max marker instead.
TEST_F(GunRaises, EachLevelShowsItsPriceOrTheMaxMarker) {
  OwnEveryGun();
  for (int level = 1; level <= GunTable::kTopLevel; ++level) {
    for (const ShopGun& gun : GunTable::All()) {
      for (const StatRow& stat : kStats) Record().*(gun.*stat.level) = level;
    }
    Visit();
    for (const ShopGun& gun : GunTable::All()) {
      ShowPosition(gun.position);
      for (const StatRow& stat : kStats) {
        SCOPED_TRACE(std::string(gun.id) + " " + stat.control + " at " + std::to_string(level));
        EXPECT_EQ(Shown(stat.maxMarker), level == GunTable::kTopLevel);
        if (level < GunTable::kTopLevel) {
          EXPECT_EQ(PriceOf(stat), std::to_string(100 * level));
          EXPECT_EQ(Record().*(gun.*stat.savedPrice), 100 * level);
        }
      }
    }
  }
}

TEST_F(GunRaises, ANewSaveRaisesThePlasmaShooterForAHundredEach) {
  Record().CoinAmount = 200;
  Visit();
  ShowPosition(2);
  for (const StatRow& stat : kStats) EXPECT_EQ(PriceOf(stat), "100");
  Tap("payDamage");
  Tap("payFillSpeed");
  Settle();
  EXPECT_EQ(Record().gun1_damage, 2);
  EXPECT_EQ(Record().gun1_fillspeed, 2);
  EXPECT_EQ(Record().CoinAmount, 0);
  EXPECT_EQ(FileRecord().value().gun1_damage, 2);
  EXPECT_EQ(FileRecord().value().gun1_fillspeed, 2);
  EXPECT_EQ(upgrades_->gun1DamageMultiplier, 2);
  EXPECT_EQ(upgrades_->gun1RefillSpeedMultipler, 2);
  EXPECT_EQ(handler_->DamageFillAmount, 2);
  EXPECT_EQ(Played("upgrade"), 2);
}

// Every gun pays for both of its raises, and coins equal to the price are enough.
TEST_F(GunRaises, EveryGunPaysForBothRaisesWithAnExactBalance) {
  OwnEveryGun();
  for (const ShopGun& gun : GunTable::All()) {
    for (const StatRow& stat : kStats) {
      SCOPED_TRACE(std::string(gun.id) + " " + stat.control);
      Record().*(gun.*stat.level) = 3;
      Record().CoinAmount = 300;
      Visit();
      ShowPosition(gun.position);
      Tap(stat.control);
      EXPECT_EQ(Record().*(gun.*stat.level), 4);
      EXPECT_FALSE(Shown("gunNotEnough"));
      EXPECT_EQ(Find("gunDisplay_" + std::string(gun.id))->GetComponent<plat::Animator>()->CurrentState(), "UpgradeAnim");
      Settle();
      EXPECT_EQ(Record().CoinAmount, 0);
      EXPECT_EQ(PriceOf(stat), "400");
    }
  }
}

TEST_F(GunRaises, TooFewCoinsOpenTheNotEnoughPanelAndRaiseNothing) {
  Record().CoinAmount = 99;
  Visit();
  ShowPosition(2);
  Tap("payDamage");
  EXPECT_TRUE(Shown("gunNotEnough"));
  EXPECT_EQ(Played("not_enough"), 1);
  Settle();
  EXPECT_EQ(Record().gun1_damage, 1);
  EXPECT_EQ(Record().CoinAmount, 99);
  EXPECT_TRUE(Pressable("payDamage"));
}

TEST_F(GunRaises, SevenToEightCostsSevenHundredAndThenTheStatStops) {
  Record().CoinAmount = 5000;
  Record().gun4_unlocked = true;
  Record().gun4_fillspeed = 7;
  Visit();
  ShowPosition(4);
  EXPECT_EQ(PriceOf(kStats[1]), "700");
  EXPECT_FALSE(Shown("payFillSpeedMax"));
  Tap("payFillSpeed");
  EXPECT_TRUE(Shown("payFillSpeedMax"));
  EXPECT_FALSE(Shown("payDamageMax"));
  scene_.RealSeconds(1.5);
  upgrades_->IncreaseGunFillSpeedMultiplier();
  Settle();
  EXPECT_EQ(Record().gun4_fillspeed, 8);
  EXPECT_EQ(Record().CoinAmount, 4300);
  EXPECT_EQ(upgrades_->gun4RefillSpeedMultipler, 8);
}

TEST_F(GunRaises, AGunNotOwnedCannotBeRaised) {
  Record().CoinAmount = 5000;
  Visit();  // opens on the Mang-O-Shooter, not owned
  EXPECT_FALSE(Pressable("payDamage"));
  upgrades_->IncreaseGunDamageMultiplier();
  Settle();
  EXPECT_EQ(Record().gun2_damage, 1);
  EXPECT_EQ(Record().CoinAmount, 5000);
}

// The pressed control is locked for a second of real time: presses in that second, in the same
// frame or later, raise nothing.
TEST_F(GunRaises, APressedControlIsLockedForASecond) {
  Record().CoinAmount = 5000;
  Visit();
  ShowPosition(2);
  Tap("payDamage", 3);
  EXPECT_EQ(Record().gun1_damage, 2);
  EXPECT_TRUE(log_.Contains("deactive"));
  EXPECT_FALSE(Pressable("payDamage"));
  EXPECT_FALSE(upgrades_->isUpgradeButtonEnabled);
  scene_.RealSeconds(0.9);
  upgrades_->IncreaseGunDamageMultiplier();
  EXPECT_EQ(Record().gun1_damage, 2);
  EXPECT_FALSE(Pressable("payDamage"));
  scene_.RealSeconds(0.15);
  EXPECT_TRUE(Pressable("payDamage"));
  EXPECT_TRUE(upgrades_->isUpgradeButtonEnabled);
  Tap("payDamage");
  EXPECT_EQ(Record().gun1_damage, 3);
}

// The lock also ends when the gun tab is left for the chooser before its second is over.
TEST_F(GunRaises, ALockEndsEvenWhenTheTabWasHiddenMeanwhile) {
  Record().CoinAmount = 5000;
  Visit();
  ShowPosition(2);
  Tap("payDamage");
  OpenChooser();
  scene_.RealSeconds(2.0);
  Tap("gunTabBtn");
  EXPECT_TRUE(Pressable("payDamage"));
  EXPECT_TRUE(upgrades_->isUpgradeButtonEnabled);
}

}  // namespace

namespace {

// Every press in the panel is answered with the click, markers in a control's place included.
TEST_F(GunRaises, EveryPressClicks) {
  Record().gun1_damage = GunTable::kTopLevel;
  Visit();
  for (const char* control : {"gunNextBtn", "gunInUse", "payDamageMax", "gunPrevBtn", "gunSlotsBtn", "gunTabBtn"}) {
    const int clicks = Played("button");
    Tap(control);
    EXPECT_EQ(Played("button"), clicks + 1) << control;
  }
}

}  // namespace
