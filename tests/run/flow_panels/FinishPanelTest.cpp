#include <gtest/gtest.h>

#include <string>

#include "platform/physics/Collider2D.h"
#include "run/flow_panels/FlowFixture.h"

namespace {

using flow_test::FlowFixture;

class Finishing : public FlowFixture {
 protected:
  Finishing() { BuildRun(); }

  // The fish runs out of health and the player declines the revive.
  void FinishRun() {
    RunOutOfHealth(2);
    buy_->RefuseHealthBuy();
  }
  plat::Collider2D& FishBody() { return *Object("Player").GetComponent<plat::Collider2D>(); }
};

TEST_F(Finishing, TheFinishPanelCountsTheGameStoresTheBestDistanceAndShowsTheResults) {
  RunOutOfHealth(2);
  gprog_->meterAmount = 152;
  gprog_->BossKilled = 2;
  wallet_->CoinCollected = 14;
  wallet_->DuckCollected = 3;
  buy_->RefuseHealthBuy();
  Frames(1);
  EXPECT_EQ(finish_->DistanceText->text, "152m");
  EXPECT_EQ(finish_->BossKilledText->text, "2");
  EXPECT_EQ(finish_->CoinCollectedText->text, "14");
  EXPECT_EQ(finish_->DuckCollectedText->text, "3");
  EXPECT_EQ(FileRecord()->gamePlayed, 1);
  EXPECT_EQ(FileRecord()->arthurLake_distance, 152);
  EXPECT_FALSE(FishBody().Enabled());
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The start-up runs once: the panel shown again counts nothing more.
TEST_F(Finishing, AFinishedRunCountsExactlyOneGame) {
  FinishRun();
  RealSeconds(1.0);
  finish_->gameObject().SetActive(false);
  Frames(1);
  finish_->gameObject().SetActive(true);
  RealSeconds(1.0);
  EXPECT_EQ(Record().gamePlayed, 1);
  EXPECT_EQ(FileRecord()->gamePlayed, 1);
}

TEST_F(Finishing, ARunLeftByTheBackKeysMapOperationCountsNoGame) {
  pause_->Pause();
  escKey_->GotoMap();
  RealSeconds(2.5);
  EXPECT_EQ(engine().ActiveScene(), "5Map");
  EXPECT_EQ(Record().gamePlayed, 0);
  EXPECT_EQ(FileRecord()->gamePlayed, 0);
}

// In a new save record the first finished run completes "played one game" in the next frame,
// over the finish panel.
TEST_F(Finishing, TheFirstFinishedRunPaysItsGoalInTheNextFrame) {
  FinishRun();
  Frames(1);
  EXPECT_EQ(wallet_->SpendableCoins(), 300);
  EXPECT_EQ(missions_->missionTextImg->text, "played one game");
  EXPECT_TRUE(FileRecord()->playedonegame);
  RealSeconds(1.0);
  EXPECT_EQ(FileRecord()->CoinAmount, 300);
}

struct Destination {
  const char* text;
  const char* scene;  // empty: the text leads nowhere
};

class FinishControls : public Finishing, public testing::WithParamInterface<Destination> {};

// Each control fades out and loads its scene a second of game time later; replaying a stage keeps
// the stage chosen on the map.
TEST_P(FinishControls, LeadToTheirScene) {
  FinishRun();
  RealSeconds(0.5);
  finish_->ButtonClicked(GetParam().text);
  const bool leads = std::string(GetParam().scene).size() > 0;
  EXPECT_EQ(Shown(Named("fadeToBlack")), leads);
  RealSeconds(0.9);
  EXPECT_EQ(engine().ActiveScene(), "");
  RealSeconds(0.3);
  EXPECT_EQ(engine().ActiveScene(), GetParam().scene);
  EXPECT_EQ(game::PassData::Instance->stageSelected, "arthurLake");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FinishControls,
    testing::Values(Destination{"portOfSouthHampton", "6Gameplay_1PortOfSouthampton"},
                    Destination{"arthurLake", "6Gameplay_2ArthurLake"}, Destination{"sphinxOase", "6Gameplay_3SphinxOase"},
                    Destination{"sonOfKrakatoa", "6Gameplay_4SonOfKrakatoa"},
                    Destination{"frozenIceCube", "6Gameplay_5FrozenIceCube"}, Destination{"map", "5Map"},
                    Destination{"hall", "3Hall"}, Destination{"portOfSouthampton", ""}, Destination{"Map", ""}),
    [](const auto& control) {
      const std::string name = control.param.text;
      return name + (std::string(control.param.scene).empty() ? "_nowhere" : "");
    });

}  // namespace
