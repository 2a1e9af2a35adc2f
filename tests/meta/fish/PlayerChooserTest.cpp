/*
 * Drives the shop's fish tab through browsing, paid and free raises and checks that the shown
 * controls, the bars, the wallet, the record and the save file agree. A test sets the record,
 * loads the tab with Open or Load, then presses controls or calls their handlers. Whether a free
 * or a paid control shows hangs on a random offer that is rolled again at a raise, so NoOffer
 * comes before a paid control is relied on. Settle lets the wallet's count end before balances are
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FishShopFixture.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace {

using game::PlayerChooser;
using Stat = game::PlayerChooser::Stat;

class PlayerChooserTest : public game_test::FishShopFixture {
 protected:
  bool Pressable(const std::string& control) {
    const plat::GameObject* object = engine().FindByName(control, true);
    return object != nullptr && object->GetComponent<plat::Button>()->Pressable();
  }
  // Also reads the price under a hidden control, as at the top level, where 800 stands in the
  // label but the control is not shown.
  std::string PriceText(const std::string& stat) {
    return engine().FindByName("paid_" + stat, true)->GetComponentInChildren<plat::Label>()->text;
  }
  // No free offer stands, so the paid controls show.
  void NoOffer() {
    // An offer needs a 3 here. The value lasts until the next raise rolls, and the frame lets the
    // tab swap the controls.
    Chooser().randomFreeUpgrade = 1;
    Frames(1);
  }
};

TEST_F(PlayerChooserTest, ANewSaveShowsOnlyTheFirstFishAtLevelOneWithBrowseRulesAsTheyStand) {
  Load(Part::FishTab);
  NoOffer();
  PlayerChooser& chooser = Chooser();
  ASSERT_EQ(chooser.fishes.size(), 1u);
  EXPECT_EQ(chooser.fishes[0].name, "FishyBoy");
  EXPECT_EQ(chooser.fishImgPlaceholder->picture, "art/fish/fishyboy_body");
  EXPECT_EQ(PriceText("attack"), "100");
  EXPECT_EQ(PriceText("health"), "100");
  EXPECT_EQ(Bars().FishAttackAmount, 1);
  EXPECT_EQ(Bars().FishHealthAmount, 1);
  EXPECT_FALSE(Pressable("nextFishBtn"));
  EXPECT_TRUE(Pressable("prevFishBtn")) << "on the last fish previous stays pressable";
  EXPECT_TRUE(Shown("fishInUse"));
  EXPECT_FALSE(Shown("useFishBtn"));
  EXPECT_TRUE(Press("prevFishBtn"));
  EXPECT_EQ(chooser.fishIndex, 0) << "previous from the first fish does nothing";
}

TEST_F(PlayerChooserTest, TheBarsShowTheLevelAndTheTopLevelShowsTheMaxMarkerInsteadOfAPrice) {
  struct Case {
    int level;
    const char* price;  // shown on the paid control while it shows
    bool top;
  };
  // The price is 100 times the present level: 400 at level 4.
  const Case cases[] = {{1, "100", false}, {4, "400", false}, {7, "700", false}, {8, "800", true}};
  for (const Case& c : cases) {
    Record().fish1_attack = c.level;
    // Health runs opposite to attack, 5 against 4 for instance, so a mix-up of the two stats
    // shows.
    Record().fish1_health = 9 - c.level;
    Load(Part::FishTab);
    NoOffer();
    EXPECT_EQ(PriceText("attack"), c.price) << c.level;
    EXPECT_EQ(Shown("paid_attack"), !c.top) << c.level;
    EXPECT_FALSE(Shown("free_attack"));
    EXPECT_EQ(Shown("max_attack"), c.top) << c.level;
    int lit = 0;
    for (const plat::ObjectRef& segment : Bars().AttackFiller) lit += segment->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.level);
    EXPECT_EQ(Bars().FishHealthAmount, 9 - c.level);
  }
}

TEST_F(PlayerChooserTest, APaidRaiseTakesThePriceRaisesTheLevelAndWritesTheFile) {
  struct Case {
    Stat stat;
    const char* control;
    int level;
    int coins;
  };
  // At level 3 a raise costs 300 and leaves 700 of 1000; the other two cases spend the whole
  // balance. The 7 has to come last, because the checks after the loop look at the tab it leaves
  // at the top.
  const Case cases[] = {{Stat::Attack, "paid_attack", 1, 100},
                        {Stat::Health, "paid_health", 3, 1000},
                        {Stat::Attack, "paid_attack", 7, 700}};
  for (const Case& c : cases) {
    Record().fish1_attack = c.level;
    Record().fish1_health = c.level;
    Open(Part::FishTab, c.coins);
    NoOffer();
    const int upgrades = TimesPlayed("upgrade");
    ASSERT_TRUE(Press(c.control));
    Settle();
    const int price = 100 * c.level;
    EXPECT_EQ(Chooser().Level(0, c.stat), c.level + 1);
    EXPECT_EQ(Record().CoinAmount, c.coins - price);
    EXPECT_EQ(Wallet().CoinAmount, c.coins - price);
    EXPECT_EQ(TimesPlayed("upgrade"), upgrades + 1);
    const auto file = FileRecord();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(c.stat == Stat::Attack ? file->fish1_attack : file->fish1_health, c.level + 1);
    EXPECT_EQ(c.stat == Stat::Attack ? Bars().FishAttackAmount : Bars().FishHealthAmount, c.level + 1);
  }
  EXPECT_TRUE(Shown("max_attack")) << "raised from 7 to 8";
  EXPECT_FALSE(Shown("paid_attack"));
}

TEST_F(PlayerChooserTest, CoinsShortOfThePriceOpenTheNotEnoughPanelAndChangeNothing) {
  Record().fish1_health = 5;
  // One coin below the 500 that level 5 asks.
  Open(Part::FishTab, 499);
  NoOffer();
  EXPECT_FALSE(Shown("ranOutCoinPanel"));
  ASSERT_TRUE(Press("paid_health"));
  Settle();
  EXPECT_TRUE(Shown("ranOutCoinPanel"));
  EXPECT_EQ(Record().fish1_health, 5);
  EXPECT_EQ(Record().CoinAmount, 499);
  EXPECT_TRUE(Pressable("paid_health")) << "a refused raise locks nothing";
}

TEST_F(PlayerChooserTest, AStatAtTheTopIsNeverRaisedPastIt) {
  Record().fish1_attack = 8;
  Open(Part::FishTab, 5000);
  // Called directly, since at the top the paid control is hidden and cannot be pressed; 5000 coins
  // would pay, so the level alone can refuse.
  Chooser().UpgradeFishAttackMultiplier();
  Chooser().FreeUpgradeFishAttackMultiplierHandler();
  Settle();
  EXPECT_EQ(Record().fish1_attack, 8);
  EXPECT_EQ(Record().CoinAmount, 5000);
}

TEST_F(PlayerChooserTest, APaidControlRestsOneSecondOfRealTimeAlsoWhileTheGameStands) {
  Open(Part::FishTab, 5000);
  NoOffer();
  // With game time stopped, a rest measured in game time would never end and the press at the end
  // would fail.
  engine().SetTimeScale(0.0f);
  ASSERT_TRUE(Tap("paid_attack", 2));  // a quick double press lands in one frame
  Frames(1);
  EXPECT_EQ(Record().fish1_attack, 2) << "the second press was ignored";
  NoOffer();  // the raise rolled the offer again
  EXPECT_FALSE(Pressable("paid_attack"));
  // 0.9 seconds fall short of the rest, and the further 0.15 below carry it past one second.
  scene_.RealSeconds(0.9);
  EXPECT_FALSE(Pressable("paid_attack"));
  Press("paid_attack");
  EXPECT_EQ(Record().fish1_attack, 2) << "a resting control takes no press";
  scene_.RealSeconds(0.15);
  EXPECT_TRUE(Pressable("paid_attack"));
  EXPECT_TRUE(Pressable("paid_health")) << "only the pressed control rests";
  ASSERT_TRUE(Press("paid_attack"));
  EXPECT_EQ(Record().fish1_attack, 3);
}

TEST_F(PlayerChooserTest, TwoRaisesWithinOneCountNeverSpendMoreThanThereIs) {
  // Both raises cost 100 at level 1. After the first, 150 - 100 = 50 are left to spend, so the
  // second must be refused.
  Open(Part::FishTab, 150);
  NoOffer();
  ASSERT_TRUE(Press("paid_attack"));
  NoOffer();                          // the raise rolled the offer again
  ASSERT_TRUE(Press("paid_health"));  // the saved amount still says 150 while the count runs
  EXPECT_TRUE(Shown("ranOutCoinPanel"));
  Settle();
  EXPECT_EQ(Record().fish1_attack, 2);
  EXPECT_EQ(Record().fish1_health, 1);
  EXPECT_EQ(Record().CoinAmount, 50);
}

TEST_F(PlayerChooserTest, BrowsingShowsAndRaisesTheShownFishWhileTheRunsKeepTheChosenOne) {
  // A level of its own for the second fish, so the price of 300 tells which fish is shown.
  Record().fish2_attack = 3;
  Open(Part::FishTab, 1000, 3);
  NoOffer();
  EXPECT_FALSE(Pressable("prevFishBtn"));
  EXPECT_TRUE(Pressable("nextFishBtn"));
  ASSERT_TRUE(Press("nextFishBtn"));
  PlayerChooser& chooser = Chooser();
  EXPECT_EQ(chooser.fishIndex, 1);
  EXPECT_EQ(chooser.fishImgPlaceholder->picture, "art/fish/fishboy2_body");
  EXPECT_EQ(chooser.fishTailPlaceholder->picture, "art/fish/fishboy2_tail");
  EXPECT_EQ(PriceText("attack"), "300");
  EXPECT_EQ(Bars().FishAttackAmount, 3);
  EXPECT_TRUE(Pressable("prevFishBtn"));
  EXPECT_TRUE(Pressable("nextFishBtn"));
  EXPECT_TRUE(Shown("useFishBtn"));
  EXPECT_FALSE(Shown("fishInUse"));
  EXPECT_EQ(Record().fishSelected, "fishBoy2") << "the saved choice follows the shown fish";
  EXPECT_EQ(game::PassData::Instance->fishSelected, "FishyBoy") << "the runs keep the chosen fish";

  ASSERT_TRUE(Press("paid_attack"));
  Settle();
  EXPECT_EQ(Record().fish2_attack, 4);
  EXPECT_EQ(Record().fish1_attack, 1);
  EXPECT_EQ(Record().CoinAmount, 700);

  ASSERT_TRUE(Press("nextFishBtn"));
  EXPECT_FALSE(Pressable("nextFishBtn"));
  // Use hands the shown fish to the runs; browsing alone changed just the saved choice.
  ASSERT_TRUE(Press("useFishBtn"));
  EXPECT_EQ(game::PassData::Instance->fishSelected, "origamiFish");
  EXPECT_TRUE(Shown("fishInUse"));
}

TEST_F(PlayerChooserTest, TheTabStartsOnTheChosenFishOrOnTheFirstForAnIdItDoesNotKnow) {
  struct Case {
    const char* chosen;
    int index;
    const char* passed;  // what the runs use after the tab starts
  };
  // A choice that is not among the three owned fish falls back to index 0, and the tab writes
  // FishyBoy back for the runs.
  const Case cases[] = {{"origamiFish", 2, "origamiFish"}, {"fishBoy2", 1, "fishBoy2"},
                        {"sharky", 0, "FishyBoy"},        {"yellowTang", 0, "FishyBoy"}};  // not owned
  Frames(1);  // the persistent managers take the saved choices first
  for (const Case& c : cases) {
    game::PassData::Instance->fishSelected = c.chosen;
    // Marks the third fish, so the bars show 6 for it and 1 for the others.
    Record().fish3_attack = 6;
    Open(Part::FishTab, 0, 3);
    EXPECT_EQ(Chooser().fishIndex, c.index) << c.chosen;
    EXPECT_EQ(Chooser().FishSelectedIdx, c.index) << c.chosen;
    EXPECT_EQ(game::PassData::Instance->fishSelected, c.passed) << c.chosen;
    EXPECT_EQ(Bars().FishAttackAmount, c.index == 2 ? 6 : 1) << c.chosen;
  }
}

// The roll offers a free raise of one stat now and then; it shows only while the hooks have a
// video ready (a provider's loaded event), else the paid raise stays.
TEST_F(PlayerChooserTest, TheFreeOfferShowsForOneStatWhileAVideoIsReadyAndItsGrantRaisesWithoutCoins) {
  struct Case {
    int roll;
    int stat;
    bool attackOffer;
    bool healthOffer;
  };
  // An offer stands on a first roll of 3; the second roll then picks attack with 1 or health with
  // 2.
  const Case cases[] = {{3, 1, true, false}, {3, 2, false, true}, {1, 1, false, false}, {2, 2, false, false}};
  Open(Part::FishTab, 300);
  for (const bool videoReady : {false, true}) {
    for (const Case& c : cases) {
      // Written directly to cover both states; the free control needs the video and the offer
      // together, and the paid one shows otherwise.
      Ads().rewardedVideoReady = videoReady;
      Chooser().randomFreeUpgrade = c.roll;
      Chooser().randomAttackHealthUpgrade = c.stat;
      Frames(1);
      const bool attackOffer = videoReady && c.attackOffer;
      const bool healthOffer = videoReady && c.healthOffer;
      EXPECT_EQ(Shown("free_attack"), attackOffer) << c.roll << "," << c.stat << " video " << videoReady;
      EXPECT_EQ(Shown("paid_attack"), !attackOffer);
      EXPECT_EQ(Shown("free_health"), healthOffer);
      EXPECT_EQ(Shown("paid_health"), !healthOffer);
    }
  }

  Ads().HandleRewardBasedVideoLoaded(nullptr, {});
  Chooser().randomFreeUpgrade = 3;
  Chooser().randomAttackHealthUpgrade = 2;
  Frames(1);
  ASSERT_TRUE(Shown("free_health"));
  Chooser().FreeUpgradeFishHealthMultiplierHandler();  // what a provider's reward calls
  Settle();
  EXPECT_EQ(Record().fish1_health, 2);
  EXPECT_EQ(FileRecord()->fish1_health, 2);
  EXPECT_EQ(Record().CoinAmount, 300);
  EXPECT_FALSE(Ads().fishUpgrade);
}

// A free raise asked for when the video cannot be shown after all: the answer "no video" comes at
// once, nothing waits on it, and the paid raise is back in the free control's place.
TEST_F(PlayerChooserTest, AFreeRaiseAnsweredWithNoVideoLeavesNothingWaitingAndBringsBackThePaidRaise) {
  Open(Part::FishTab, 300);
  // The event makes the free control show, though the press then finds no video to play.
  Ads().HandleRewardBasedVideoLoaded(nullptr, {});
  Chooser().randomFreeUpgrade = 3;
  Chooser().randomAttackHealthUpgrade = 2;
  Frames(1);
  ASSERT_TRUE(Press("free_health"));
  EXPECT_TRUE(Shown("noVideoNotice"));
  EXPECT_FALSE(Ads().fishUpgrade);
  EXPECT_FALSE(Ads().isHealth);
  EXPECT_TRUE(Pressable("free_health"));
  Frames(1);
  EXPECT_FALSE(Shown("free_health"));
  // One raise from level 1: 300 - 100 = 200. A level of 3 would mean the refused free raise had
  // been granted too.
  ASSERT_TRUE(Press("paid_health"));
  Settle();
  EXPECT_EQ(Record().fish1_health, 2);
  EXPECT_EQ(Record().CoinAmount, 200);
}

// Every raise rolls the offer again: about one roll in six offers attack, one in six health.
TEST_F(PlayerChooserTest, RaisesRollTheOfferAgainAboutOneInSixForEachStat) {
  Open(Part::FishTab);
  int attack = 0;
  int health = 0;
  // Three values times two give six equal pairs, so about 100 of 600 rolls should offer each stat.
  // The margin of 40 is over four standard deviations of about 9, so chance hardly fails the test.
  constexpr int kRolls = 600;
  for (int i = 0; i < kRolls; ++i) {
    // Put back each time, because a stat that reached level 8 would take no more raises.
    Record().fish1_attack = 1;
    Chooser().FreeUpgradeFishAttackMultiplierHandler();
    const PlayerChooser& chooser = Chooser();
    ASSERT_GE(chooser.randomFreeUpgrade, 1);
    ASSERT_LE(chooser.randomFreeUpgrade, 3);
    ASSERT_GE(chooser.randomAttackHealthUpgrade, 1);
    ASSERT_LE(chooser.randomAttackHealthUpgrade, 2);
    attack += chooser.OfferStands(Stat::Attack) ? 1 : 0;
    health += chooser.OfferStands(Stat::Health) ? 1 : 0;
  }
  EXPECT_GT(attack, kRolls / 6 - 40);
  EXPECT_LT(attack, kRolls / 6 + 40);
  EXPECT_GT(health, kRolls / 6 - 40);
  EXPECT_LT(health, kRolls / 6 + 40);
}

// Saves edited by hand: every fish owned, every level and the coins at odd values, and every
// control of the tab tapped in frame after frame. No level passes the top by a raise, none goes
// down, and no coins are spent that are not there.
TEST_F(PlayerChooserTest, OddSavesTappedThroughEveryControlSpendNothingThatIsNotThere) {
  struct Case {
    int level;
    int coins;
  };
  // Levels below, near and beyond the top of 8, up to the largest int, where 100 times the level
  // no longer fits in an int.
  const Case cases[] = {{0, 250}, {9, 5000}, {-5, 1000}, {2147483647, 2147483647}, {7, -50}, {1, 2147483647}};
  const char* controls[] = {"paid_attack", "paid_health", "free_attack", "free_health", "nextFishBtn",
                            "useFishBtn",  "ranOutCoinPanelClose"};
  for (const Case& c : cases) {
    for (const game::FishInfo& fish : game::FishTable::All()) {
      Record().*fish.attack = c.level;
      Record().*fish.health = c.level;
    }
    Open(Part::FishTab, c.coins, 7);
    for (int frame = 0; frame < 60; ++frame) {
      // One to three taps in turn; Tap passes over a control that is not on screen. The frame
      // below hears them all together.
      for (const char* control : controls) Tap(control, frame % 3 + 1);
      Frames(1);
      // The floor is 0, or the starting balance if that was below it: -50 may stand but not sink.
      // Asked in each frame, so a passing overspend shows too.
      ASSERT_GE(Wallet().SpendableCoins(), std::min(c.coins, 0)) << c.level << " " << c.coins;
    }
    Settle();
    EXPECT_GE(Record().CoinAmount, std::min(c.coins, 0));
    for (const game::FishInfo& fish : game::FishTable::All()) {
      for (const int level : {Record().*fish.attack, Record().*fish.health}) {
        EXPECT_GE(level, c.level) << fish.id;
        // A 7 may climb to 8, while a 9 or the largest int must stay as it is.
        EXPECT_LE(level, std::max(c.level, game::FishTable::kTopLevel)) << fish.id;
      }
    }
  }
}

}  // namespace
