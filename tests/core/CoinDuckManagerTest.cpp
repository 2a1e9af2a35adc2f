#include <gtest/gtest.h>

#include <filesystem>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "platform/present/ui/Label.h"
#include "services/ManagerIklan.h"

namespace {

namespace fs = std::filesystem;
using game::CoinDuckManager;

class CoinDuckManagerTest : public game_test::ManagersFixture {
 protected:
  // A scene's wallet with its two texts and its hooks, started with `coins` and `ducks` saved.
  CoinDuckManager& MakeWallet(int coins, int ducks) {
    scene_.Frames(1);
    Record().CoinAmount = coins;
    Record().DuckAmount = ducks;
    plat::GameObject& hooks = engine().CreateObject("AdsManager");
    hooks.SetTag("AdsManager");
    ads_ = &hooks.AddComponent<game::ManagerIklan>();
    plat::GameObject& object = engine().CreateObject("CoinDuckManager");
    object.SetTag("CoinDuckManager");
    coinText_ = &engine().CreateObject("coins", &object).AddComponent<plat::Label>();
    duckText_ = &engine().CreateObject("ducks", &object).AddComponent<plat::Label>();
    auto& wallet = object.AddComponent<CoinDuckManager>();
    wallet.CoinText = coinText_;
    wallet.DuckText = duckText_;
    scene_.Frames(1);
    fs::remove(SaveFilePath());  // from here on, the file exists only if the wallet wrote it
    return wallet;
  }

  game::ManagerIklan* ads_ = nullptr;
  plat::Label* coinText_ = nullptr;
  plat::Label* duckText_ = nullptr;
};

TEST_F(CoinDuckManagerTest, StartsWithTheSavedAmountsAndEmptyTallies) {
  CoinDuckManager& wallet = MakeWallet(321, 45);
  EXPECT_TRUE(log_.Contains("coinduckmgr"));
  EXPECT_EQ(wallet.GetCoinAmount(), 321);
  EXPECT_EQ(wallet.GetDuckAmount(), 45);
  EXPECT_EQ(coinText_->text, "321");
  EXPECT_EQ(duckText_->text, "45");
  EXPECT_EQ(wallet.CoinCollected, 0);
  EXPECT_EQ(wallet.DuckCollected, 0);
  EXPECT_EQ(wallet.adsManager, ads_);
}

TEST_F(CoinDuckManagerTest, TwoQuickAddsCountToTheFullSum) {
  CoinDuckManager& wallet = MakeWallet(100, 20);
  wallet.AddCoin(2);
  scene_.Frames(1);
  wallet.AddCoin(2);
  EXPECT_EQ(wallet.SpendableCoins(), 104);
  std::vector<int> shown;
  for (int frame = 0; frame < 60; ++frame) {
    scene_.Frames(1);
    shown.push_back(wallet.CoinAmount);
  }
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(wallet.CoinAmount, 104);
  EXPECT_EQ(coinText_->text, "104");
  EXPECT_EQ(FileRecord()->CoinAmount, 104);
}

TEST_F(CoinDuckManagerTest, AnAddAndASpendInOneFrameBothCountInFull) {
  CoinDuckManager& wallet = MakeWallet(100, 20);
  wallet.AddCoin(50);
  wallet.ReduceCoin(20);
  scene_.RealSeconds(0.6);
  EXPECT_EQ(wallet.CoinAmount, 130);
  EXPECT_EQ(Record().CoinAmount, 130);
  EXPECT_EQ(FileRecord()->CoinAmount, 130);
}

// The balance is the player's as soon as it changes: a quit or a kill during the count can no
// longer keep a thing bought without its price, or a reward's flag without its coins.
TEST_F(CoinDuckManagerTest, TheRecordAndTheFileHoldTheNewBalanceAtTheEndOfTheFrame) {
  CoinDuckManager& wallet = MakeWallet(100, 20);
  wallet.ReduceDuck(5);
  EXPECT_EQ(Record().DuckAmount, 15);
  scene_.Frames(1);
  EXPECT_GT(wallet.DuckAmount, 15);  // only the shown number counts
  EXPECT_EQ(FileRecord()->DuckAmount, 15);
  scene_.RealSeconds(0.55);
  EXPECT_EQ(wallet.DuckAmount, 15);
  EXPECT_EQ(duckText_->text, "15");
  EXPECT_EQ(wallet.CoinAmount, 100);  // the currencies count on their own
}

TEST_F(CoinDuckManagerTest, AChangeWhileTheGameIsStoppedIsSavedAndShownWhenGameTimeRuns) {
  CoinDuckManager& wallet = MakeWallet(100, 20);
  engine().SetTimeScale(0.0f);
  wallet.AddCoin(10);
  scene_.RealSeconds(3.0);
  EXPECT_EQ(wallet.CoinAmount, 100);
  ASSERT_TRUE(FileRecord());
  EXPECT_EQ(FileRecord()->CoinAmount, 110);
  engine().SetTimeScale(1.0f);
  scene_.RealSeconds(0.6);
  EXPECT_EQ(wallet.CoinAmount, 110);
}

// Taking a coin in a stopped game and closing it: the coin is in the quit save.
TEST_F(CoinDuckManagerTest, AQuitDuringTheCountKeepsTheNewBalance) {
  CoinDuckManager& wallet = MakeWallet(100, 20);
  wallet.AddCoin(2);
  engine().SetTimeScale(0.0f);
  engine().SendAppQuit();
  EXPECT_EQ(SaveFile(SaveFilePath()).Read().data.value_or(SaveData{}).CoinAmount, 102);
}

TEST_F(CoinDuckManagerTest, TheBlackPanelIsHandedToTheHooksOrReportedMissing) {
  MakeWallet(100, 20);
  EXPECT_TRUE(log_.Contains("blackpanel not found!"));
  EXPECT_EQ(ads_->blackPanel, nullptr);

  log_.Clear();
  plat::GameObject& panel = engine().CreateObject("blackPanel");
  panel.SetTag("blackPanel");
  panel.SetActive(false);
  engine().FindWithTag("CoinDuckManager")->GetComponent<CoinDuckManager>()->FindBlackPanel();
  EXPECT_EQ(ads_->blackPanel, &panel);
  EXPECT_FALSE(log_.Contains("blackpanel not found!"));
}

}  // namespace
