#include <gtest/gtest.h>

#include "platform/present/ui/Button.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "run/flow_panels/FlowFixture.h"
#include "services/ManagerIklan.h"

namespace {

using flow_test::FlowFixture;

class RanOut : public FlowFixture {
 protected:
  plat::GameObject& BuyPanel() { return buy_->gameObject(); }
  plat::GameObject& FreePanel() { return free_->gameObject(); }
  bool AnyRanOutPanel() { return Shown(&BuyPanel()) || Shown(&FreePanel()); }
  bool NotEnoughShown() { return Shown(buy_->RanOutOfCoin); }
  game::RanOutHandler& Handler() { return *engine().FindComponent<game::RanOutHandler>(); }
};

TEST_F(RanOut, RunningOutOpensTheDrawnPanelAndStopsTheRun) {
  BuildRun();
  log_.Clear();
  RunOutOfHealth(2);
  EXPECT_TRUE(Shown(&BuyPanel()));
  EXPECT_FALSE(Shown(&FreePanel()));
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(keeper_->call);
  EXPECT_EQ(blur_->iterations, 3);
  EXPECT_TRUE(log_.Contains("yuhuuuu -- buy health!"));
  EXPECT_TRUE(log_.Contains("RanOutPanelBuy"));
}

// Exactly 500 saved coins pay for the revive and leave 0; the run goes on at normal speed.
TEST_F(RanOut, AReviveWithExactlyFiveHundredCoinsLeavesNone) {
  BuildRun(500);
  RunOutOfHealth(2);
  ASSERT_TRUE(Shown(&BuyPanel()));
  buy_->BuyHealth();
  EXPECT_FALSE(Shown(&BuyPanel()));
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(gprog_->GameOver);
  EXPECT_EQ(blur_->iterations, 0);
  RealSeconds(1.0);
  EXPECT_EQ(health_->HealthbarAmount, 50);
  EXPECT_EQ(Record().CoinAmount, 0);
  EXPECT_EQ(FileRecord()->CoinAmount, 0);
}

TEST_F(RanOut, TheSecondHandlersBuyRevivesThroughTheBuyPanel) {
  BuildRun(800);
  RunOutOfHealth(2);
  Handler().BuyHealth();
  RealSeconds(1.0);
  EXPECT_FALSE(Shown(&BuyPanel()));
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(Record().CoinAmount, 300);
  EXPECT_EQ(health_->HealthbarAmount, 50);
}

// Out of health again before the re-arm: no panel until the re-arm, then one at once.
TEST_F(RanOut, HealthOutAgainWithinTwoSecondsOfAReviveWaitsForTheReArm) {
  BuildRun(1000);
  RunOutOfHealth(2);
  buy_->BuyHealth();
  RealSeconds(0.6);
  ASSERT_EQ(health_->HealthbarAmount, 50);
  health_->ReduceHealth(60.0f);
  RealSeconds(1.3);  // 1.9 s after the revive, the health has been at -10 for a while
  ASSERT_LE(health_->HealthbarAmount, 0);
  EXPECT_FALSE(AnyRanOutPanel());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  RealSeconds(0.1);
  Frames(1);
  EXPECT_TRUE(AnyRanOutPanel());
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

// No video provider: pressing Watch is answered at once as "no video". The notice says so, the
// control stays off, no revive comes, and the run stands on the panel for the player to decline.
TEST_F(RanOut, WatchingForAFreeReviveIsAnsweredAtOnceWithNoVideo) {
  BuildRun();
  RunOutOfHealth(1);
  ASSERT_TRUE(Shown(&FreePanel()));
  const auto rect = plat::ControlOnScreen(engine(), *Named("freeWatchBtn"));
  ASSERT_TRUE(rect.has_value());
  engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
  engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
  Frames(1);
  EXPECT_EQ(On<game::ManagerIklan>("AdsManager")->WhichRewardedVideo, "freehealth");
  EXPECT_TRUE(Shown(Named("noVideoNotice")));
  EXPECT_FALSE(free_->FreeYesBtn->Pressable());
  RealSeconds(3.0);
  EXPECT_FALSE(free_->FreeYesBtn->Pressable());
  EXPECT_FALSE(Shown(Named("noVideoNotice")));
  EXPECT_TRUE(Shown(&FreePanel()));
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_LE(health_->HealthbarAmount, 0);
}

// The second set of handlers only hides the buy panel at the start: nothing is resumed or re-armed.
TEST_F(RanOut, TheSecondHandlersStartHidesAShownBuyPanelAndResumesNothing) {
  BuildRun();
  buy_->gameObject().SetActive(true);
  engine().CreateObject("second handlers").AddComponent<game::RanOutHandler>();
  pause_->StopTheGame();
  health_->ranOutHealthCalled = true;
  RealSeconds(3.0);
  EXPECT_FALSE(Shown(&BuyPanel()));
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(health_->ranOutHealthCalled);
}

// Both sets of handlers refuse a revive they cannot pay: nothing spent, the run stays stopped.
class ShortOfCoins : public RanOut, public testing::WithParamInterface<bool> {};

TEST_P(ShortOfCoins, OpenTheNotEnoughPanelAndSpendNothing) {
  BuildRun(499);
  RunOutOfHealth(2);
  if (GetParam()) {
    buy_->BuyHealth();
  } else {
    Handler().BuyHealth();
  }
  RealSeconds(1.0);
  EXPECT_TRUE(NotEnoughShown());
  EXPECT_TRUE(Shown(&BuyPanel()));
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_EQ(wallet_->SpendableCoins(), 499);
  EXPECT_EQ(FileRecord()->CoinAmount, 499);
  EXPECT_LE(health_->HealthbarAmount, 0);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ShortOfCoins, testing::Values(true, false),
                         [](const auto& run) { return run.param ? "PanelsOwn" : "SecondSet"; });

// A decline, from either panel and either set of handlers, ends the run behind the finish panel:
// normal speed, the meter running, and no further ran-out panel however long the health stays out.
struct Decline {
  const char* name;
  int panel;
  bool handler;
  const char* operation;
};

class Declining : public RanOut, public testing::WithParamInterface<Decline> {};

TEST_P(Declining, RunsOnAtNormalSpeedBehindTheFinishPanel) {
  BuildRun();
  RunOutOfHealth(GetParam().panel);
  if (GetParam().handler) {
    Handler().Call(GetParam().operation);
  } else {
    (GetParam().panel == 2 ? buy_ : free_)->Call(GetParam().operation);
  }
  Frames(1);
  EXPECT_TRUE(gprog_->GameOver);
  EXPECT_TRUE(Shown(&finish_->gameObject()));
  EXPECT_FALSE(AnyRanOutPanel());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_TRUE(keeper_->call);
  const int metres = gprog_->meterAmount;
  RealSeconds(5.0);
  EXPECT_FALSE(AnyRanOutPanel());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_GE(gprog_->meterAmount, metres + 9);
}

INSTANTIATE_TEST_SUITE_P(Panels, Declining,
                         testing::Values(Decline{"BuyPanel", 2, false, "RefuseHealthBuy"},
                                         Decline{"FreePanel", 1, false, "RefuseHealthAds"},
                                         Decline{"HandlerBuy", 2, true, "RefuseHealthBuy"},
                                         Decline{"HandlerFree", 1, true, "RefuseHealthAds"}),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
