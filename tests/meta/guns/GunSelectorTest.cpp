/*
 * Checks the gun tab: browsing the four shop positions, buying a gun, putting it to use, and the
 * status entry that follows from ownership and the slots. A test spoils or fills the save record,
 * visits the panel so the tab starts from it, then taps controls and compares the record, the save
 * file and PassData. Shop positions run from 1 to 4 and differ from the gun ids, because gun2
 * comes first; position 0 stands for no known gun in a slot. Purchases are counted down over
 * frames, so balances are compared after Settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "core/GunTable.h"
#include "meta/guns/GunPanelFixture.h"

namespace {

using game::UpgradeHandler;
using gun_test::GunPanelFixture;

class GunTab : public GunPanelFixture {
 protected:
  // Which of the three status entries shows: "use", "in use", "buy" or "" for none or several.
  std::string Entry() {
    const bool use = Shown("gunUseBtn");
    const bool inUse = Shown("gunInUse");
    const bool buy = Shown("gunBuyBtn");
    // The three flags add up as 0 or 1 each, so any sum but 1 means that no entry or several
    // entries show, and the comparison in the test then fails.
    if (use + inUse + buy != 1) return "";
    return use ? "use" : inUse ? "in use" : "buy";
  }
};

TEST_F(GunTab, ANewSaveOpensOnTheMangoShooterForSaleWithThePlasmaShooterInSlotOne) {
  Visit();
  EXPECT_EQ(selector_->ChooseGunInt, 1);
  EXPECT_EQ(TextOf("gunName"), "Mang-O-Shooter");
  EXPECT_EQ(selector_->GunPriceText->text, "1000");
  EXPECT_EQ(selector_->gunPrice, 1000);
  EXPECT_EQ(Entry(), "buy");
  // The gun on show is not owned yet, so its upgrades are locked. They open when browsing reaches
  // the owned gun.
  EXPECT_FALSE(Pressable("payDamage"));
  EXPECT_FALSE(Pressable("payFillSpeed"));
  EXPECT_EQ(selector_->gunInUse1, "gun1");
  EXPECT_EQ(selector_->gunInUse2, "");
  // The slot holds "gun1", which is shop position 2, and the empty second slot gives 0.
  EXPECT_EQ(selector_->gunSelectedInt1, 2);
  EXPECT_EQ(selector_->gunSelectedInt2, 0);
  EXPECT_FALSE(selector_->slot2Unlocked);
  EXPECT_TRUE(Shown("gunDisplay_gun2"));

  Tap("gunNextBtn");
  EXPECT_EQ(TextOf("gunName"), "Plasma Shooter");
  EXPECT_EQ(Entry(), "in use");
  EXPECT_TRUE(Pressable("payDamage"));
  EXPECT_TRUE(Shown("gunDisplay_gun1"));
  EXPECT_FALSE(Shown("gunDisplay_gun2"));
}

TEST_F(GunTab, BrowsingGoesRoundBothWays) {
  Visit();
  struct Step {
    const char* control;
    int position;
    const char* name;
  };
  // The first step goes back from position 1 to 4 and the fourth goes on from 4 to 1, so both ends
  // of the round are crossed.
  const Step steps[] = {{"gunPrevBtn", 4, "Red Gun"},       {"gunPrevBtn", 3, "Grandpa's Teeth"},
                        {"gunNextBtn", 4, "Red Gun"},       {"gunNextBtn", 1, "Mang-O-Shooter"},
                        {"gunNextBtn", 2, "Plasma Shooter"}, {"gunPrevBtn", 1, "Mang-O-Shooter"}};
  for (const Step& step : steps) {
    Tap(step.control);
    EXPECT_EQ(selector_->ChooseGunInt, step.position) << step.control;
    EXPECT_EQ(TextOf("gunName"), step.name);
  }
}

TEST_F(GunTab, AGunIsBoughtOnlyWithMoreCoinsThanItsPrice) {
  struct Case {
    int position;
    int coins;
    bool bought;
    SaveBoolean SaveData::*unlocked;
  };
  // A balance equal to the price is refused: 1000 coins do not buy the first gun, while 1001 do
  // and leave 1. Slot 2 in the chooser differs, as it opens for exactly its price.
  const Case cases[] = {
      {1, 1000, false, &SaveData::gun2_unlocked}, {1, 1001, true, &SaveData::gun2_unlocked},
      {3, 2000, false, &SaveData::gun3_unlocked}, {3, 2001, true, &SaveData::gun3_unlocked},
      {4, 2999, false, &SaveData::gun4_unlocked}, {4, 3001, true, &SaveData::gun4_unlocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " with " + std::to_string(c.coins));
    // The record outlives a visit, so a gun bought in the case before would otherwise be owned
    // already.
    Record().gun2_unlocked = Record().gun3_unlocked = Record().gun4_unlocked = false;
    Record().CoinAmount = c.coins;
    Visit();
    const int purchases = Played("purchase");
    ShowPosition(c.position);
    Tap("gunBuyBtn");
    EXPECT_EQ(Record().*c.unlocked, c.bought);
    EXPECT_EQ(Shown("gunNotEnough"), !c.bought);
    EXPECT_EQ(Played("purchase") - purchases, c.bought ? 1 : 0);
    Settle();
    const int price = game::GunTable::AtPosition(c.position)->price;
    EXPECT_EQ(Record().CoinAmount, c.bought ? c.coins - price : c.coins);
    EXPECT_EQ(FileRecord().value().*c.unlocked, c.bought);
    if (c.bought) {
      EXPECT_EQ(Entry(), "use");
    }
  }
}

TEST_F(GunTab, TheGunEverySaveOwnsAndAGunAlreadyBoughtCannotBeBought) {
  Record().CoinAmount = 50000;
  Record().gun4_unlocked = true;
  Visit();
  for (int position : {2, 4}) {
    // An owned gun shows no buy control, so the position is set by hand and the purchase called
    // directly. It must take no coins and must not open the not-enough panel either.
    selector_->ChooseGunInt = position;
    selector_->PurchaseGun();
  }
  Settle();
  EXPECT_EQ(Record().CoinAmount, 50000);
  EXPECT_FALSE(Shown("gunNotEnough"));
}

// Taps that come together in one frame, while the wallet still counts the first purchase down:
// the second gun costs more than is left and is refused.
TEST_F(GunTab, TwoQuickPurchasesCannotSpendMoreThanTheBalance) {
  Record().CoinAmount = 2500;
  Visit();
  // Three taps in one frame buy the gun once: 2500 less 1000 leaves 1500. Two steps on, the gun at
  // position 3 costs 2000 and is refused, although the count may not have brought the record down
  // yet.
  Tap("gunBuyBtn", 3);
  Tap("gunNextBtn");
  Tap("gunNextBtn");
  EXPECT_EQ(Entry(), "buy");
  Tap("gunBuyBtn");
  EXPECT_TRUE(Shown("gunNotEnough"));
  Settle();
  EXPECT_TRUE(Record().gun2_unlocked);
  EXPECT_FALSE(Record().gun3_unlocked);
  EXPECT_EQ(Record().CoinAmount, 1500);
}

// Use goes by what the slots held when the tab started, and reaches the save file and PassData
// at once, so the next run carries the gun.
TEST_F(GunTab, UseFillsTheSlotTheTabStartedWith) {
  struct Case {
    const char* name;
    bool slot2Open;
    const char* slot1;
    const char* slot2;
    const char* expected1;  // after using Grandpa's Teeth (position 3)
    const char* expected2;
  };
  // The gun goes into slot 2 when that is open and was empty at the start, otherwise into slot 1.
  // With slot 1 empty at the start, use changes nothing and the entry still says "use".
  const Case cases[] = {
      {"slot 2 closed", false, "gun1", "", "gun3", ""},
      {"slot 2 open and empty", true, "gun1", "", "gun1", "gun3"},
      {"slot 2 open and full", true, "gun1", "gun2", "gun3", "gun2"},
      {"slot 1 empty", true, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().gun2_unlocked = Record().gun3_unlocked = true;
    Record().gun2SlotUnlocked = c.slot2Open;
    Record().gun1Selected = c.slot1;
    Record().gun2Selected = c.slot2;
    Visit();
    ShowPosition(3);
    ASSERT_EQ(Entry(), "use");
    Tap("gunUseBtn");
    EXPECT_EQ(Record().gun1Selected, c.expected1);
    EXPECT_EQ(Record().gun2Selected, c.expected2);
    // The file is compared where a gun was placed; in the row with slot 1 empty nothing was put to
    // use.
    if (!std::string(c.slot1).empty()) {
      EXPECT_EQ(FileRecord().value().gun1Selected, c.expected1);
      EXPECT_EQ(FileRecord().value().gun2Selected, c.expected2);
    }
    EXPECT_EQ(Pass().gun1Selected, c.expected1);
    EXPECT_EQ(Pass().gun2Selected, c.expected2);
    EXPECT_EQ(Entry(), std::string(c.slot1).empty() ? "use" : "in use");
  }
}

TEST_F(GunTab, ASecondUseInOneVisitReplacesTheGunInSlotTwoAgain) {
  Record().gun2_unlocked = Record().gun3_unlocked = Record().gun4_unlocked = true;
  Record().gun2SlotUnlocked = true;
  Visit();
  ShowPosition(3);
  Tap("gunUseBtn");
  ShowPosition(4);
  // Slot 2 was empty when the tab started, and that still decides: gun4 replaces gun3 in slot 2.
  // Going by the present slots, which are both full, would have put it into slot 1 instead.
  Tap("gunUseBtn");
  EXPECT_EQ(Record().gun1Selected, "gun1");
  EXPECT_EQ(Record().gun2Selected, "gun4");
  EXPECT_EQ(Pass().gun2Selected, "gun4");
  EXPECT_EQ(Entry(), "in use");
  ShowPosition(3);
  EXPECT_EQ(Entry(), "use");  // out of the slot again
}

// The status follows the slots as the chooser changes them in the same visit.
TEST_F(GunTab, TheStatusFollowsAChoiceMadeInTheChooser) {
  Record().gun2_unlocked = true;
  Visit();
  OpenChooser();
  // Gun2 takes the place of gun1 in slot 1, so after the return to the gun tab position 1 is in
  // use and position 2, which is gun1, can be used again.
  Tap("gun2_1");
  EXPECT_EQ(Record().gun1Selected, "gun2");
  Tap("gunTabBtn");
  ShowPosition(1);
  EXPECT_EQ(Entry(), "in use");
  ShowPosition(2);
  EXPECT_EQ(Entry(), "use");
}

TEST_F(GunTab, ASlotIdThatIsNoGunLeavesItsPositionAsItWas) {
  struct Case {
    SaveString slot1;
    SaveString slot2;
    int position1;
    int position2;
  };
  // An unknown id and a missing one both leave the position at 0, and they do not disturb the
  // other slot: "gun4" beside "laser" still gives 4.
  const Case cases[] = {
      {"laser", "gun4", 0, 4},
      {"gun3", "laser", 3, 0},
      {"gun2", std::nullopt, 1, 0},
      {std::nullopt, "gun1", 0, 2},
  };
  for (const Case& c : cases) {
    Record().gun1Selected = c.slot1;
    Record().gun2Selected = c.slot2;
    Visit();
    EXPECT_EQ(selector_->gunSelectedInt1, c.position1) << c.slot1.value_or("(none)");
    EXPECT_EQ(selector_->gunSelectedInt2, c.position2) << c.slot2.value_or("(none)");
  }
}

TEST(ShopGunTable, ShopPositionsPutTheMangoShooterFirst) {
  const char* ids[] = {"gun2", "gun1", "gun3", "gun4"};
  for (int position = 1; position <= 4; ++position) {
    const game::ShopGun* gun = game::GunTable::AtPosition(position);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->id, ids[position - 1]);
    // Both lookups must return the same entry, not just an equal one. Positions outside 1 to 4
    // give null, and ids are matched with their case, so "Gun1" finds nothing.
    EXPECT_EQ(game::GunTable::Find(gun->id), gun);
  }
  EXPECT_EQ(game::GunTable::AtPosition(0), nullptr);
  EXPECT_EQ(game::GunTable::AtPosition(5), nullptr);
  EXPECT_EQ(game::GunTable::Find("Gun1"), nullptr);
}

}  // namespace

namespace {

// Saves the panel was never meant to meet: every press of every control still spends no more than
// there is, raises no level past the top, and (in the sanitizer build) breaks nothing.
TEST_F(GunTab, OddSavesNeitherBreakThePanelNorMakeMoney) {
  struct Case {
    const char* name;
    void (*spoil)(SaveData&);
  };
  const Case cases[] = {
      {"levels at the top", [](SaveData& d) { d.gun1_damage = d.gun2_fillspeed = d.gun3_damage = d.gun4_fillspeed = INT_MAX; }},
      {"levels at the bottom", [](SaveData& d) { d.gun1_damage = d.gun2_fillspeed = d.gun3_damage = d.gun4_fillspeed = INT_MIN; }},
      {"coins at the bottom", [](SaveData& d) { d.CoinAmount = INT_MIN; }},
      {"coins at the top", [](SaveData& d) { d.CoinAmount = INT_MAX; }},
      {"no slot ids", [](SaveData& d) { d.gun1Selected = std::nullopt, d.gun2Selected = std::nullopt; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record keeps the damage of one case out of the next. The balance is read after
    // spoiling, because it is the limit for the checks at the end.
    Record() = SaveData{};
    Record().gun2SlotUnlocked = false;
    c.spoil(Record());
    const int coins = Record().CoinAmount;
    Visit();
    for (int position = 1; position <= 4; ++position) {
      ShowPosition(position);
      for (const char* control : {"gunBuyBtn", "gunUseBtn", "payDamage", "payFillSpeed"}) {
        // Tap fails the test for a control that is not on screen, and which ones show depends on
        // the spoiled save, so each is asked for first.
        if (Shown(control)) Tap(control);
        if (Shown("gunNotEnough")) Tap("gunNotEnoughClose");
      }
      scene_.RealSeconds(1.1);
    }
    OpenChooser();
    for (const char* control : {"openSlot2Btn", "buySlot2Btn", "gun1_1", "gun2_1", "gun3_1", "gun4_1"}) {
      if (Shown(control)) Tap(control);
    }
    Settle();
    EXPECT_LE(Record().CoinAmount, coins);
    // Together with the check above this pins a negative balance: INT_MIN must stay as it is. A
    // positive balance may fall as far as zero but never rise.
    EXPECT_GE(Record().CoinAmount, std::min(coins, 0));
    for (const SaveInt32 SaveData::*level : {&SaveData::gun1_damage, &SaveData::gun2_fillspeed, &SaveData::gun3_damage, &SaveData::gun4_fillspeed}) {
      // A saved INT_MAX is allowed to stay, as nothing lowers a level. Otherwise a level has to
      // end at the top or below it.
      EXPECT_TRUE(Record().*level <= game::GunTable::kTopLevel || Record().*level == INT_MAX);
    }
  }
}

}  // namespace
