/*
 * Checks what the map's stage part shows for a save and how it sells stages for coins or ducks.
 * The objects are made by hand rather than by the map scene, and the purchase methods are called
 * directly. A purchase runs from the stage manager to the wallet and the record, while the wallet
 * counts its balance down over later frames. Tests that depend on the starting record fill it
 * before MakeMap, which already runs a frame.
 */
#include <gtest/gtest.h>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "meta/StageManager.h"
#include "platform/present/ui/Label.h"

namespace {

using game::StageManager;

// The share is cut down to a whole percent and held at 100: 39 of 2000 is 1.95 and shows 1%, 2999
// of 3000 stays at 99%, 1500 of 1000 shows 100%. So 100% appears only once the complete distance
// is reached.
TEST(StageCompletionTest, PercentagesAreWholePercentsOfTheCompleteDistance) {
  struct Case {
    int best;
    int complete;
    const char* shown;
  };
  const Case cases[] = {
      {0, 1000, "0%"},   {999, 1000, "99%"}, {1000, 1000, "100%"}, {1500, 1000, "100%"},
      {39, 2000, "1%"},  {2999, 3000, "99%"}, {4000, 4000, "100%"}, {49, 5000, "0%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StageManager::CompletionText(c.best, c.complete), c.shown) << c.best << " of " << c.complete;
  }
}

class StageManagerTest : public game_test::ManagersFixture {
 protected:
  // The map's stage part as a scene sets it up: texts, badges, locked views shown, panels hidden.
  void MakeMap() {
    plat::GameObject& walletObject = engine().CreateObject("CoinDuckManager");
    walletObject.SetTag("CoinDuckManager");
    wallet_ = &walletObject.AddComponent<game::CoinDuckManager>();
    stages_ = &engine().CreateObject("StageManager").AddComponent<StageManager>();
    plat::Ref<plat::Label>* texts[] = {&stages_->complAmount1, &stages_->complAmount2, &stages_->complAmount3,
                             &stages_->complAmount4, &stages_->complAmount5};
    // The texts begin empty, so a label that is still empty later was not written to.
    for (plat::Ref<plat::Label>* text : texts) *text = &engine().CreateObject("percent").AddComponent<plat::Label>("");
    plat::ObjectRef* hidden[] = {&stages_->completion1,        &stages_->completion2,
                                   &stages_->completion3,        &stages_->completion4,
                                   &stages_->completion5,        &stages_->arthurLakeUnlocked,
                                   &stages_->sphinxOaseUnlocked, &stages_->sonOfKrakatoaUnlocked,
                                   &stages_->frozenIceCubeUnlocked, &stages_->ranOutPanel,
                                   &stages_->ranOutPanelDuck};
    // Hidden at the outset, so a view or panel found active later was opened by the code under
    // test.
    for (plat::ObjectRef* object : hidden) {
      *object = &engine().CreateObject("hidden");
      (*object)->SetActive(false);
    }
    plat::ObjectRef* shown[] = {&stages_->arthurLakeLocked, &stages_->sphinxOaseLocked,
                                  &stages_->sonOfKrakatoaLocked, &stages_->frozenIceCubeLocked};
    for (plat::ObjectRef* object : shown) *object = &engine().CreateObject("locked");
    // The references above are set before this frame, so the stage manager does not run while they
    // are empty.
    scene_.Frames(1);
  }
  void Frames(int count) { scene_.Frames(static_cast<std::uint64_t>(count)); }

  // Both point to components the engine's objects hold, and are null until MakeMap has run.
  game::CoinDuckManager* wallet_ = nullptr;
  StageManager* stages_ = nullptr;
};

TEST_F(StageManagerTest, UnlockedStagesShowTheirViewsAndPercentagesLockedOnesStayAsTheSceneHasThem) {
  Record().portOfSouthampton_distance = 999;
  Record().arthurLake_unlocked = true;
  Record().arthurLake_distance = 39;
  Record().sphinxOase_distance = 2000;  // locked: its distance is not shown
  MakeMap();
  Frames(1);
  EXPECT_EQ(stages_->complAmount1->text, "99%");
  EXPECT_EQ(stages_->complAmount2->text, "1%");
  EXPECT_EQ(stages_->complAmount3->text, "");
  EXPECT_TRUE(stages_->completion1->ActiveSelf());
  EXPECT_TRUE(stages_->completion2->ActiveSelf());
  EXPECT_FALSE(stages_->completion3->ActiveSelf());
  EXPECT_TRUE(stages_->arthurLakeUnlocked->ActiveSelf());
  EXPECT_FALSE(stages_->arthurLakeLocked->ActiveSelf());
  EXPECT_TRUE(stages_->sphinxOaseLocked->ActiveSelf());
  EXPECT_FALSE(stages_->sphinxOaseUnlocked->ActiveSelf());
}

TEST_F(StageManagerTest, AnExactBalanceBuysTheStageAndLeavesNothing) {
  struct Case {
    const char* stage;
    bool ducks;
    int price;
    // The save field that the purchase has to set, read from the record and from the file alike.
    SaveBoolean SaveData::*unlocked;
  };
  const Case cases[] = {
      {"arthurLake", false, 2500, &SaveData::arthurLake_unlocked},
      {"sphinxOase", true, 250, &SaveData::sphinxOase_unlocked},
      {"sonOfKrakatoa", false, 10000, &SaveData::sonOfKrakatoa_unlocked},
      {"frozenIceCube", true, 500, &SaveData::frozenIceCube_unlocked},
  };
  MakeMap();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    (c.ducks ? wallet_->DuckAmount : wallet_->CoinAmount) = c.price;
    if (c.ducks) {
      stages_->PurchaseStageDuck(c.stage);
    } else {
      stages_->PurchaseStageCoin(c.stage);
    }
    // Looked at before any frame runs, so the unlock has to be saved by the purchase call itself.
    EXPECT_TRUE(Record().*c.unlocked);
    EXPECT_TRUE(FileRecord().value().*c.unlocked);
    Frames(40);
    EXPECT_EQ(c.ducks ? Record().DuckAmount : Record().CoinAmount, 0);
    EXPECT_FALSE(stages_->ranOutPanel->ActiveSelf());
    EXPECT_FALSE(stages_->ranOutPanelDuck->ActiveSelf());
  }
  // The label started empty, so 0% shows that the sale brought up the percentage along with the
  // view.
  EXPECT_TRUE(stages_->frozenIceCubeUnlocked->ActiveSelf());
  EXPECT_EQ(stages_->complAmount5->text, "0%");
}

TEST_F(StageManagerTest, TooLittleOpensTheNotEnoughPanelAndSpendsNothing) {
  // One below the price in either currency, 2500 coins and 150 ducks.
  Record().CoinAmount = 2499;
  Record().DuckAmount = 149;
  MakeMap();
  stages_->PurchaseStageCoin("arthurLake");
  EXPECT_TRUE(stages_->ranOutPanel->ActiveSelf());
  EXPECT_FALSE(stages_->ranOutPanelDuck->ActiveSelf());
  stages_->PurchaseStageDuck("arthurLake");
  EXPECT_TRUE(stages_->ranOutPanelDuck->ActiveSelf());
  Frames(40);
  EXPECT_EQ(Record().CoinAmount, 2499);
  EXPECT_EQ(Record().DuckAmount, 149);
  EXPECT_FALSE(Record().arthurLake_unlocked);
  EXPECT_TRUE(stages_->arthurLakeLocked->ActiveSelf());
}

// A stage already unlocked is not sold again, with coins or ducks, and opens no not-enough panel.
TEST_F(StageManagerTest, AnUnlockedStageIsNotSoldAgain) {
  // The coins would cover the 2500 and the ducks fall short of the 150, so both a sale and a
  // not-enough panel would be possible if the unlock were not looked at first.
  Record().CoinAmount = 6000;
  Record().DuckAmount = 10;
  Record().arthurLake_unlocked = true;
  MakeMap();
  stages_->PurchaseStageCoin("arthurLake");
  stages_->PurchaseStageDuck("arthurLake");
  Frames(40);
  EXPECT_EQ(Record().CoinAmount, 6000);
  EXPECT_EQ(Record().DuckAmount, 10);
  EXPECT_FALSE(stages_->ranOutPanelDuck->ActiveSelf());
  EXPECT_TRUE(Record().arthurLake_unlocked);
}

TEST_F(StageManagerTest, TwoQuickPurchasesCannotSpendMoreThanTheBalance) {
  // The first sale leaves 7000 - 2500 = 4500, too little for the second stage's coin price.
  Record().CoinAmount = 7000;
  MakeMap();
  stages_->PurchaseStageCoin("arthurLake");
  Frames(5);  // the count runs; the record holds the new balance at once
  EXPECT_EQ(Record().CoinAmount, 4500);
  stages_->PurchaseStageCoin("sphinxOase");
  EXPECT_TRUE(stages_->ranOutPanel->ActiveSelf());
  Frames(40);
  EXPECT_EQ(Record().CoinAmount, 4500);
  EXPECT_FALSE(Record().sphinxOase_unlocked);
}

TEST_F(StageManagerTest, AnIdThatIsNoStageOrTheFirstStageBuysNothing) {
  Record().CoinAmount = 50000;
  Record().DuckAmount = 5000;
  MakeMap();
  // A copy taken after the setup, so that the comparison shows a change to any saved field the
  // purchases make.
  const SaveData before = Record();
  // The balance is ample, so the refusal hangs on the id and not on the money.
  for (const char* id : {"portOfSouthampton", "atlantis", ""}) {
    stages_->PurchaseStageCoin(id);
    stages_->PurchaseStageDuck(id);
  }
  Frames(40);
  EXPECT_EQ(Record(), before);
  EXPECT_FALSE(stages_->ranOutPanel->ActiveSelf());
}

}  // namespace
