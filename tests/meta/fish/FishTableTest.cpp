/*
 * Checks the fixed facts about the fish: raise prices, the two orders the fish are kept in, and
 * which fish a spin wins next at what price. The table is read directly, without an engine or a
 * scene, and ownership comes from a SaveData built for each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveData.h"
#include "meta/fish/FishPurchaser.h"
#include "core/FishTable.h"

namespace {

using game::FishTable;

TEST(FishTableTest, ARaiseCostsAHundredCoinsPerLevelHeldNow) {
  for (int level = 1; level < FishTable::kTopLevel; ++level) {
    EXPECT_EQ(FishTable::RaisePrice(level), 100 * level) << "from level " << level;
  }
  EXPECT_EQ(FishTable::RaisePrice(7), 700);
  EXPECT_EQ(FishTable::kTopLevel, 8);
}

TEST(FishTableTest, AHandEditedLevelNeitherOverflowsThePriceNorMakesARaisePay) {
  // A hundred times this level does not fit an int, so the price stops at the largest int. Levels
  // below 1 cost the same 100 as level 1, so no raise has a zero or negative price.
  EXPECT_EQ(FishTable::RaisePrice(2147483647), 2147483647);
  EXPECT_EQ(FishTable::RaisePrice(0), 100);
  EXPECT_EQ(FishTable::RaisePrice(-5), 100);
}

TEST(FishTableTest, RosterAndBodyOrderDifferOnlyForTheSecondAndThirdFish) {
  struct Case {
    const char* id;
    int roster;
    int body;
    SaveInt32 SaveData::*attack;
  };
  // Roster order is the order of unlocking, body order the one AtBody uses. fishBoy2 is roster 1
  // and body 2, origamiFish roster 2 and body 1, so code that mixes up the two indices picks the
  // wrong one of these two.
  const Case cases[] = {
      {"FishyBoy", 0, 0, &SaveData::fish1_attack},   {"fishBoy2", 1, 2, &SaveData::fish2_attack},
      {"origamiFish", 2, 1, &SaveData::fish3_attack}, {"blueYelFish", 3, 3, &SaveData::fish4_attack},
      {"fango", 4, 4, &SaveData::fish5_attack},       {"bluetang", 5, 5, &SaveData::fish6_attack},
      {"yellowTang", 6, 6, &SaveData::fish7_attack},
  };
  for (const Case& c : cases) {
    const game::FishInfo* fish = FishTable::Find(c.id);
    ASSERT_NE(fish, nullptr) << c.id;
    EXPECT_EQ(fish->rosterIndex, c.roster) << c.id;
    EXPECT_EQ(FishTable::BodyIndexOf(c.id), c.body) << c.id;
    EXPECT_EQ(FishTable::AtBody(c.body).id, c.id);
    EXPECT_EQ(fish->attack, c.attack) << c.id;
  }
}

TEST(FishTableTest, AnIdThatIsNoFishKeepsTheFirstBody) {
  // Ids match by exact case: fishyboy is not FishyBoy. Find reports a miss as null, while
  // BodyIndexOf falls back to 0, which is also the index of a real fish.
  for (const char* id : {"", "fishyboy", "Origamifish", "fish8", "gun1"}) {
    EXPECT_EQ(FishTable::Find(id), nullptr) << id;
    EXPECT_EQ(FishTable::BodyIndexOf(id), 0) << id;
  }
}

// The owned set as a string of 0 and 1 for fish 1 to 7.
SaveData Owning(const std::string& flags) {
  SaveData save;
  for (const game::FishInfo& fish : FishTable::All()) {
    // Each character is looked up by roster index, so the string needs one for each fish:
    // "1011000" owns fish 1, 3 and 4.
    save.*fish.unlocked = flags[static_cast<std::size_t>(fish.rosterIndex)] == '1';
  }
  return save;
}

TEST(FishTableTest, OnlyARunFromTheFirstFishHasANextFishAndASpinPrice) {
  struct Case {
    const char* owned;
    const char* next;  // empty: none
    int price;
  };
  // The price is 1000 for each fish owned, as long as they form an unbroken run from the first. A
  // gap ends it even far behind the run: "1100001" owns fish 1, 2 and 7 and gets no next fish and
  // a price of 0.
  const Case cases[] = {
      {"1000000", "fishBoy2", 1000},    {"1100000", "origamiFish", 2000}, {"1110000", "blueYelFish", 3000},
      {"1111000", "fango", 4000},       {"1111100", "bluetang", 5000},    {"1111110", "yellowTang", 6000},
      {"1111111", "", 0},               {"1011000", "", 0},               {"0100000", "", 0},
      {"0000000", "", 0},               {"1100001", "", 0},
  };
  for (const Case& c : cases) {
    const SaveData save = Owning(c.owned);
    const game::FishInfo* next = FishTable::NextToUnlock(save);
    EXPECT_EQ(next != nullptr ? std::string(next->id) : std::string(), c.next) << c.owned;
    EXPECT_EQ(game::FishPurchaser::SpinPrice(FishTable::OwnedInOrder(save)), c.price) << c.owned;
  }
}

}  // namespace
