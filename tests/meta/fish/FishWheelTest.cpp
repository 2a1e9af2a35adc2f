/*
 * Plays the shop's fish wheel from payment to the won fish on show. The purchaser takes the coins
 * and unlocks the next fish when the spin is paid, so the turning arrow is only show and the slice
 * it stops on decides nothing. When the arrow rests, the preview replaces the spin panel, and the
 * won fish can then be put to use. Tests either press the controls in a built shop scene or set
 * the slices themselves and drive the wheel directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FishShopFixture.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace {

using game::BonusItem;
using game::DailyBonusController;

class FishWheelTest : public game_test::FishShopFixture {
 protected:
  // Long enough for any spin to come to rest: a full turn and more falls to nothing in under 4 s.
  void SpinToRest() { scene_.RealSeconds(5.0); }
  std::string PriceText() { return Purchaser().fishPriceTx->text; }
  // The arrow's rotation keeps growing past 360, and fmod keeps the sign of its input, so a
  // negative rest is lifted by one turn: 405 gives 45 and -90 gives 270.
  float ArrowAngle() {
    float angle = std::fmod(Wheel().Arrow->transform().rotation, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
  }
};

TEST_F(FishWheelTest, EachPaidSpinUnlocksTheNextFishInTableOrderWhateverSliceIsDrawn) {
  struct Case {
    int owned;
    int price;
    const char* won;
    const char* name;
    SaveBoolean SaveData::*flag;
    const char* picture;
  };
  const Case cases[] = {
      {1, 1000, "fishBoy2", "Fishy Boy", &SaveData::fish2_unlocked, "art/fish/fishboy2_body"},
      {2, 2000, "origamiFish", "Origami Fish", &SaveData::fish3_unlocked, "art/fish/origamifish_body"},
      {3, 3000, "blueYelFish", "BlueYel Fish", &SaveData::fish4_unlocked, "art/fish/blueyelfish_body"},
      {4, 4000, "fango", "Fango", &SaveData::fish5_unlocked, "art/fish/fango_body"},
      {5, 5000, "bluetang", "Bluetang", &SaveData::fish6_unlocked, "art/fish/bluetang_body"},
      {6, 6000, "yellowTang", "Yellow Tang", &SaveData::fish7_unlocked, "art/fish/yellowtang_body"},
  };
  for (const Case& c : cases) {
    // Different seeds draw different slices, yet the same fish must come out each time. Open sets
    // the owned flags anew, so a fish won with one seed is not carried into the next round.
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
      engine().random().Seed(seed);
      Open(Part::Wheel, c.price, c.owned);  // exactly the price is enough
      EXPECT_EQ(PriceText(), std::to_string(c.price));
      ASSERT_TRUE(Press("spinBtn"));
      EXPECT_TRUE(Wheel().IsTurning());
      // The button goes off as soon as the spin is paid, which keeps a second press from paying
      // during the turn.
      EXPECT_FALSE(Purchaser().spinButton->Pressable());
      SpinToRest();
      EXPECT_FALSE(Wheel().IsTurning());
      EXPECT_TRUE(Record().*c.flag) << c.won << " seed " << seed;
      EXPECT_EQ(game::FishTable::OwnedInOrder(Record()), c.owned + 1) << "exactly one fish, the next";
      EXPECT_EQ(Record().CoinAmount, 0);
      EXPECT_EQ(Wheel().fishUnlocked, c.won);
      EXPECT_EQ(Wheel().fishName->text, c.name);
      EXPECT_EQ(Wheel().fishSprite->picture, c.picture);
      EXPECT_TRUE(Shown("fishPreviewPanel"));
      EXPECT_FALSE(Shown("fishSpinPanel"));
      EXPECT_TRUE((*FileRecord()).*c.flag);
      EXPECT_FALSE(Purchaser().spinButton->Pressable()) << "until the shop is loaded again";
    }
  }
}

TEST_F(FishWheelTest, WithEveryFishOwnedTheWheelGivesWayToTheNotice) {
  Open(Part::Wheel, 10000, 7);
  EXPECT_FALSE(Shown("fishSpinPanel"));
  EXPECT_TRUE(Shown("unlockedAll"));
  EXPECT_EQ(Purchaser().fishPrice, 0);
}

// The owned fish are not a run from the first, so there is no next fish and no price. The button
// still takes the press, but neither the missing fish 2 nor fish 4 may be unlocked by it.
TEST_F(FishWheelTest, AGapInTheOwnedFishSetsNoPriceAndASpinUnlocksNothing) {
  Record().CoinAmount = 500;
  Record().fish3_unlocked = true;  // fish 1 and 3, not 2
  Load(Part::Wheel);
  EXPECT_EQ(Purchaser().fishPrice, 0);
  EXPECT_EQ(PriceText(), "0000") << "the text stays as the scene has it";
  ASSERT_TRUE(Press("spinBtn"));
  SpinToRest();
  EXPECT_FALSE(Record().fish2_unlocked);
  EXPECT_FALSE(Record().fish4_unlocked);
  EXPECT_TRUE(Shown("fishSpinPanel"));
}

TEST_F(FishWheelTest, CoinsShortOfThePriceOpenTheNotEnoughPanelAndTheWheelStaysStill) {
  // One coin less than the 1000 for the second fish.
  Open(Part::Wheel, 999, 1);
  ASSERT_TRUE(Press("spinBtn"));
  EXPECT_TRUE(Shown("ranOutCoinPanel"));
  EXPECT_FALSE(Wheel().IsTurning());
  SpinToRest();
  EXPECT_EQ(Record().CoinAmount, 999);
  EXPECT_FALSE(Record().fish2_unlocked);
  // A refused spin leaves the button on, so the player can try again in the same visit.
  EXPECT_TRUE(Purchaser().spinButton->Pressable());
}

TEST_F(FishWheelTest, TheArrowTurnsOneFullTurnPastTheSliceSlowingToRestOnIt) {
  Open(Part::Wheel, 5000, 1);
  testing_support::LogCapture log;
  DailyBonusController& wheel = Wheel();
  // A single slice with the whole weight makes the draw certain. Its angle is 45, and the arrow
  // heads for that plus a full turn, 405. Starting from 100 it therefore travels 305 degrees, not
  // 360.
  wheel.BonusItems = {BonusItem{0, 100.0f, 45.0f}};
  wheel.Arrow->transform().rotation = 100.0f;
  wheel.ChoiceRandom();
  // Starts far above any step the arrow could take here, so the first comparison passes.
  float lastStep = 1000.0f;
  float previous = wheel.Arrow->transform().rotation;
  int frames = 0;
  // The frame limit keeps the test from hanging if the arrow never comes to rest.
  while (wheel.IsTurning() && frames < 600) {
    Frames(1);
    const float step = wheel.Arrow->transform().rotation - previous;
    EXPECT_GE(step, 0.0f);
    // The step that ends the turn is not compared, only those after which the arrow is still
    // turning.
    if (wheel.IsTurning()) {
      EXPECT_LE(step, lastStep + 1e-3f) << "it slows down";
      lastStep = step;
    }
    previous = wheel.Arrow->transform().rotation;
    ++frames;
  }
  EXPECT_FALSE(wheel.IsTurning());
  EXPECT_NEAR(wheel.Arrow->transform().rotation - 100.0f, 305.0f, 0.01f);
  EXPECT_NEAR(ArrowAngle(), 45.0f, 0.01f);
  EXPECT_LT(frames, 4 * 60) << "a full turn comes to rest in under four seconds";
  EXPECT_TRUE(log.Contains("angleValue: 405"));
}

// A tick sounds once the arrow has turned a slice (45 degrees) past the last tick, at most one a
// frame, and the stop sounds once.
TEST_F(FishWheelTest, EightSlicesTickEveryFortyFiveDegreesOfTurningAndTheStopSoundsOnce) {
  Open(Part::Wheel, 5000, 1);
  // The device counts plays from before the spin too, so the ticks and the stop are checked as
  // differences from a count taken beforehand.
  const int ends = TimesPlayed("spin_end");
  DailyBonusController& wheel = Wheel();
  ASSERT_EQ(wheel.BonusItems.size(), 8u);
  int ticks = TimesPlayed("spin_tick");
  float lastTick = wheel.Arrow->transform().rotation;
  wheel.ChoiceRandom();
  float previous = wheel.Arrow->transform().rotation;
  int heard = 0;
  for (int frame = 0; frame < 300 && wheel.IsTurning(); ++frame) {
    Frames(1);
    const float now = wheel.Arrow->transform().rotation;
    const int played = TimesPlayed("spin_tick") - ticks;
    ASSERT_LE(played, 1) << "one tick a frame at most";
    // A tick in the frame that ends the turn is left out of the spacing check.
    if (played == 1 && wheel.IsTurning()) {
      EXPECT_GE(now - lastTick, 45.0f - 1e-3f);
      // One frame earlier the arrow had not yet passed 45 degrees, so the overshoot is less than
      // this frame's step.
      EXPECT_LT(now - lastTick, 45.0f + (now - previous) + 1e-3f) << "the tick comes with the step that passes 45";
      // The next 45 degrees count from where the arrow was at this tick, overshoot included. The
      // ticks therefore drift apart a little, and a full turn can give fewer than eight of them.
      lastTick = now;
      ++heard;
    }
    ticks += played;
    previous = now;
  }
  EXPECT_GE(heard, 6) << "a turn of more than 360 degrees passes six slices at least";
  EXPECT_EQ(TimesPlayed("spin_end") - ends, 1);
}

TEST_F(FishWheelTest, TheDrawWalksTheSlicesByWeightHighestFirst) {
  struct Case {
    float u;
    int id;
  };
  // Sorted by weight the slices are 2, 1, 3, and their shares add up to 0.5, 0.8 and 1.0. A slice
  // takes draws up to and including its bound: 0.5 still gives slice 2, 0.51 gives slice 1, and
  // 0.81 gives slice 3.
  const Case cases[] = {{0.0f, 2}, {0.5f, 2}, {0.51f, 1}, {0.8f, 1}, {0.81f, 3}, {1.0f, 3}};
  Open(Part::Wheel);
  DailyBonusController& wheel = Wheel();
  for (const Case& c : cases) {
    // The draw sorts the list in place, so the unsorted order is put back for each case.
    wheel.BonusItems = {BonusItem{1, 30.0f, 0.0f}, BonusItem{2, 50.0f, 0.0f}, BonusItem{3, 20.0f, 0.0f}};
    const BonusItem* drawn = wheel.DrawSlice(c.u);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->ID, c.id) << "u = " << c.u;
  }
  EXPECT_EQ(wheel.BonusItems.front().ID, 2) << "the slices stay sorted";

  // Weights under 100 percent are scaled to the draw: u x total.
  wheel.BonusItems = {BonusItem{1, 10.0f, 0.0f}, BonusItem{2, 30.0f, 0.0f}};
  // The weights total 40 percent and slice 2 comes first with 0.3. A draw of 0.74 becomes 0.296
  // and stays within it; 0.76 becomes 0.304 and falls to slice 1.
  EXPECT_EQ(wheel.DrawSlice(0.74f)->ID, 2);
  EXPECT_EQ(wheel.DrawSlice(0.76f)->ID, 1);
}

// The fish is won when the spin is paid, so a draw that fails turns nothing and shows it at once.
TEST_F(FishWheelTest, WeightsOverAHundredPercentFailTheDrawAndTheWonFishShowsAtOnce) {
  Open(Part::Wheel, 1000, 1);
  testing_support::LogCapture log;
  // 60 and 50 make 110 percent, which the draw refuses.
  Wheel().BonusItems = {BonusItem{1, 60.0f, 0.0f}, BonusItem{2, 50.0f, 0.0f}};
  ASSERT_TRUE(Press("spinBtn"));
  EXPECT_TRUE(log.Contains("Overall probability is greater than 1"));
  EXPECT_FALSE(Wheel().IsTurning());
  EXPECT_TRUE(Shown("fishPreviewPanel"));
  EXPECT_TRUE(FileRecord()->fish2_unlocked);
  EXPECT_EQ(FileRecord()->CoinAmount, 0);
}

TEST_F(FishWheelTest, UsingTheWonFishChoosesItForTheRunsAndTheSave) {
  // With two fish owned the spin costs 2000 and wins the third, origamiFish.
  Open(Part::Wheel, 3000, 2);
  ASSERT_TRUE(Press("spinBtn"));
  SpinToRest();
  EXPECT_TRUE(Shown("useWonFishBtn"));
  ASSERT_TRUE(Press("useWonFishBtn"));
  // The choice has to reach three places: PassData for the next run, the record in memory and the
  // file on disk.
  EXPECT_EQ(game::PassData::Instance->fishSelected, "origamiFish");
  EXPECT_EQ(Record().fishSelected, "origamiFish");
  EXPECT_EQ(FileRecord()->fishSelected, "origamiFish");
  EXPECT_TRUE(Shown("wonFishInUse"));
}

TEST_F(FishWheelTest, TheSpinPriceRisesWithEachFishWonAcrossShopVisits) {
  Open(Part::Wheel, 1000 + 2000 + 3000, 1);
  for (int price : {1000, 2000, 3000}) {
    EXPECT_EQ(Purchaser().fishPrice, price);
    ASSERT_TRUE(Press("spinBtn"));
    SpinToRest();
    // Load leaves the record alone, so coins and fish carry over as on a real visit. It is also
    // needed for the next press, since the spin button stays off after a win until the shop is
    // loaded again.
    Load(Part::Wheel);
  }
  EXPECT_EQ(game::FishTable::OwnedInOrder(Record()), 4);
  EXPECT_EQ(Record().CoinAmount, 0);
  EXPECT_EQ(Purchaser().fishPrice, 4000);
}

TEST_F(FishWheelTest, AQuickDoublePressPaysForOneSpin) {
  // 3000 coins would pay for this spin and also for the next at 2000, so only the button's state
  // can stop the further presses, not a lack of coins.
  Open(Part::Wheel, 3000, 1);
  ASSERT_TRUE(Press("spinBtn", 3));
  SpinToRest();
  EXPECT_EQ(Record().CoinAmount, 2000);
  EXPECT_EQ(game::FishTable::OwnedInOrder(Record()), 2);
}

// The shop may close the wheel's panel while the arrow turns: the fish is owned from the payment
// on, and the turning goes on when the panel is shown again and ends on the won fish.
TEST_F(FishWheelTest, ASpinHiddenWhileTurningFinishesWhenShownAgain) {
  Open(Part::Wheel, 1000, 1);
  ASSERT_TRUE(Press("spinBtn"));
  Frames(30);
  plat::GameObject& board = *engine().FindWithTag("BonusBoard");
  board.SetActive(false);
  // This is longer than a whole spin takes, so the missing preview below shows that the turn
  // stands still while the board is hidden.
  SpinToRest();
  EXPECT_TRUE(Record().fish2_unlocked);
  EXPECT_FALSE(Shown("fishPreviewPanel"));
  board.SetActive(true);
  SpinToRest();
  EXPECT_TRUE(Record().fish2_unlocked);
  EXPECT_TRUE(Shown("fishPreviewPanel"));
}

TEST_F(FishWheelTest, AWonFishJoinsTheFishTabAndShowsThereInUseOnceUsed) {
  Open(Part::Both, 1000, 1);
  Purchaser().SpinTheFish();
  SpinToRest();
  // The tab is in the same scene and is not loaded again, so the win itself has to add the fish to
  // its roster.
  ASSERT_EQ(Chooser().fishes.size(), 2u) << "the roster takes the won fish at once";
  EXPECT_EQ(Chooser().fishIndex, 0) << "until it is used, the tab stays where it was";
  Wheel().SetFishAsUsed();
  Frames(1);
  // Using the fish moves both the fish being looked at and the one marked as selected.
  EXPECT_EQ(Chooser().fishIndex, 1);
  EXPECT_EQ(Chooser().fishSelectedIndex, 1);
  EXPECT_EQ(Chooser().fishImgPlaceholder->picture, "art/fish/fishboy2_body");
  EXPECT_TRUE(Shown("fishInUse"));
  EXPECT_EQ(game::PassData::Instance->fishSelected, "fishBoy2");
}

}  // namespace
