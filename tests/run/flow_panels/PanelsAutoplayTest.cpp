#include <gtest/gtest.h>

#include "run/flow/PanelsAutoplay.h"
#include "run/flow_panels/FlowFixture.h"

namespace {

using flow_test::FlowFixture;

// The bot's hands act only through taps on the controls, as a player's would.
class BotAtThePanels : public FlowFixture {
 protected:
  void Start(int coins) {
    BuildRun(coins);
    bot_ = &game::PanelsAutoplay::Attach(engine());
    Frames(1);
  }
  game::PanelsAutoplay* bot_ = nullptr;
};

TEST_F(BotAtThePanels, RevivesWhenItHasFiveHundredCoins) {
  Start(500);
  RunOutOfHealth(2);
  RealSeconds(1.5);
  EXPECT_FALSE(Shown(&buy_->gameObject()));
  EXPECT_FALSE(gprog_->GameOver);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  RealSeconds(1.0);
  EXPECT_EQ(Record().CoinAmount, 0);
}

// Short of coins it declines, and from the finish panel it goes to the map.
TEST_F(BotAtThePanels, DeclinesWithFewerCoinsAndLeavesTheFinishPanelForTheMap) {
  Start(499);
  RunOutOfHealth(2);
  RealSeconds(1.5);
  EXPECT_TRUE(gprog_->GameOver);
  EXPECT_TRUE(Shown(&finish_->gameObject()));
  RealSeconds(3.0);
  EXPECT_EQ(engine().ActiveScene(), "5Map");
  EXPECT_EQ(FileRecord()->gamePlayed, 1);
}

TEST_F(BotAtThePanels, DeclinesTheFreePanelsVideo) {
  Start(2000);
  RunOutOfHealth(1);
  RealSeconds(1.5);
  EXPECT_TRUE(gprog_->GameOver);
  EXPECT_TRUE(Shown(&finish_->gameObject()));
}

TEST_F(BotAtThePanels, SpendsAHealthPowerupWhenTheHealthIsLow) {
  Record().powerupTimewarpAmount = 0;  // it would warp first, while the coast is clear
  Start(200);
  health_->ReduceHealth(80.0f);
  RealSeconds(1.0);
  EXPECT_EQ(Record().powerupHealthAmount, 2);
  RealSeconds(1.0);
  EXPECT_EQ(health_->HealthbarAmount, 45);
}

}  // namespace

TEST_F(BotAtThePanels, WarpsTimeWhileTheCoastIsClear) {
  Start(200);
  RealSeconds(0.5);
  EXPECT_EQ(Record().powerupTimewarpAmount, 1);
  EXPECT_GT(Scale(), 1.5f);
}
