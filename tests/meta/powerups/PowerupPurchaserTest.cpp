/*
 * Checks the selling rules of the power-up tab on bare objects, with no shop scene loaded: prices,
 * stock limit, balance and the lock after a purchase. A table row per power-up joins its save
 * field and base price to the tab's own texts and control, so one loop can cover all three. Tests
 * put stock and coins in the save record first, then call MakeTab, which wires the tab and runs
 * one frame so its texts are filled. Purchases go straight to BuyPowerUp instead of through a
 * press, and results are read from the record, the save file and the controls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "meta/powerups/PowerupPurchaser.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace {

using game::PowerupPurchaser;

// Each power-up's parts, reached by the game's names for them.
struct Row {
  const char* name;
  // A member pointer, so the same row reads the live record and the copy read back from the file.
  SaveInt32 SaveData::*saved;
  int base;
  // These return the tab's reference itself, not what it points to, so MakeTab can assign through
  // them and the readers below use the same path.
  plat::Ref<plat::Label>& (*amountText)(PowerupPurchaser&);
  plat::Ref<plat::Label>& (*priceText)(PowerupPurchaser&);
  plat::Ref<plat::Button>& (*control)(PowerupPurchaser&);
};

// The order matters: tests take heart, timewarp and shield as indexes 0, 1 and 2, and the expected
// arrays for a new save follow it.
constexpr Row kRows[] = {
    {"heart", &SaveData::powerupHealthAmount, 30, [](PowerupPurchaser& tab) -> plat::Ref<plat::Label>& { return tab.heartAmountText; },
     [](PowerupPurchaser& tab) -> plat::Ref<plat::Label>& { return tab.heartPriceText; },
     [](PowerupPurchaser& tab) -> plat::Ref<plat::Button>& { return tab.healthPurchaseBtn; }},
    {"timewarp", &SaveData::powerupTimewarpAmount, 25,
     [](PowerupPurchaser& tab) -> plat::Ref<plat::Label>& { return tab.timeWarpAmountText; },
     [](PowerupPurchaser& tab) -> plat::Ref<plat::Label>& { return tab.timeWarpPriceText; },
     [](PowerupPurchaser& tab) -> plat::Ref<plat::Button>& { return tab.timewarpPurchaseBtn; }},
    {"shield", &SaveData::powerupShieldAmount, 35, [](PowerupPurchaser& tab) -> plat::Ref<plat::Label>& { return tab.shieldAmountText; },
     [](PowerupPurchaser& tab) -> plat::Ref<plat::Label>& { return tab.shieldPriceText; },
     [](PowerupPurchaser& tab) -> plat::Ref<plat::Button>& { return tab.shieldPurchaseBtn; }},
};

// The power-up tab on plain objects: wallet, texts, buy controls and the hidden ran-out panel.
class PowerupPurchaserTest : public game_test::ManagersFixture {
 protected:
  void MakeTab() {
    wallet_ = &engine().CreateObject("CoinDuckManager");
    wallet_->SetTag("CoinDuckManager");
    wallet_->AddComponent<game::CoinDuckManager>();
    tab_ = &engine().CreateObject("PowerupPurchaser").AddComponent<PowerupPurchaser>();
    tab_->maxSprite = "art/ui/shop_buy_max";
    for (const Row& row : kRows) {
      row.amountText(*tab_) = &engine().CreateObject("amount").AddComponent<plat::Label>("");
      row.priceText(*tab_) = &engine().CreateObject("price").AddComponent<plat::Label>("");
      plat::GameObject& control = engine().CreateObject(std::string(row.name) + "BuyBtn");
      // The picture sits on the button's own object because Face looks for it there.
      control.AddComponent<plat::Image>("art/ui/shop_buy");
      row.control(*tab_) = &control.AddComponent<plat::Button>();
    }
    tab_->ranOutPanel = &engine().CreateObject("ranOutPanel");
    // Hidden from the start, so a test that later finds it active knows the tab opened it.
    tab_->ranOutPanel->SetActive(false);
    scene_.Frames(1);
  }
  void Seconds(double seconds) { scene_.RealSeconds(seconds); }
  const std::string& Amount(const Row& row) { return row.amountText(*tab_)->text; }
  const std::string& Price(const Row& row) { return row.priceText(*tab_)->text; }
  plat::Button& Control(const Row& row) { return *row.control(*tab_); }
  const std::string& Face(const Row& row) { return Control(row).gameObject().GetComponent<plat::Image>()->picture; }

  // Plain pointers to objects the engine holds; each MakeTab call overwrites them, so destroy the
  // old pair before calling it again.
  plat::GameObject* wallet_ = nullptr;
  PowerupPurchaser* tab_ = nullptr;
};

TEST_F(PowerupPurchaserTest, ANewSaveShowsItsStockAtTheNextPrices) {
  MakeTab();
  // A new save holds 3, 2 and 1, which gives 30 x 4 = 120, 25 x 3 = 75 and 35 x 2 = 70.
  const char* amounts[] = {"3", "2", "1"};
  const char* prices[] = {"120", "75", "70"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kRows[i].name);
    EXPECT_EQ(Amount(kRows[i]), amounts[i]);
    EXPECT_EQ(Price(kRows[i]), prices[i]);
    EXPECT_TRUE(Control(kRows[i]).Enabled());
  }
}

// Buying from none to nine walks the whole price list: base x (held + 1), 9 base prices in all.
TEST_F(PowerupPurchaserTest, EachPurchaseCostsTheBaseTimesOneMoreThanHeldUpToNine) {
  // Ample for the whole walk: nine purchases cost 45 bases, so 1350 + 1125 + 1575 = 4050 coins for
  // the three.
  Record().CoinAmount = 100000;
  for (const Row& row : kRows) Record().*row.saved = 0;
  MakeTab();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    for (int held = 0; held < 9; ++held) {
      EXPECT_EQ(Price(row), std::to_string(row.base * (held + 1)));
      const int coins = Record().CoinAmount;
      tab_->BuyPowerUp(row.name);
      EXPECT_EQ(Record().*row.saved, held + 1);
      EXPECT_EQ(FileRecord().value().*row.saved, held + 1);  // written at once
      EXPECT_EQ(Amount(row), std::to_string(held + 1));
      Seconds(1.1);  // the wallet has counted and the control is free again
      EXPECT_EQ(Record().CoinAmount, coins - row.base * (held + 1));
    }
  }
}

TEST_F(PowerupPurchaserTest, TheNinthFillsThePowerUpItsControlShowsFullAndStaysOff) {
  Record().powerupHealthAmount = 8;
  Record().CoinAmount = 1000;
  MakeTab();
  const Row& heart = kRows[0];
  EXPECT_EQ(Price(heart), "270");
  tab_->BuyPowerUp("heart");
  scene_.Frames(1);
  EXPECT_EQ(Record().powerupHealthAmount, 9);
  EXPECT_EQ(Price(heart), "");
  EXPECT_EQ(Face(heart), "art/ui/shop_buy_max");
  EXPECT_FALSE(Control(heart).Enabled());
  Seconds(1.5);  // the lock has ended; the control stays off
  EXPECT_FALSE(Control(heart).Enabled());
  EXPECT_EQ(Face(heart), "art/ui/shop_buy_max");

  // Called directly, past the disabled control, so the tab itself must refuse a tenth. The balance
  // stays at 1000 - 270 = 730, and a full stock does not count as having run out of coins.
  tab_->BuyPowerUp("heart");
  Seconds(0.6);
  EXPECT_EQ(Record().powerupHealthAmount, 9);
  EXPECT_EQ(Record().CoinAmount, 730);
  EXPECT_FALSE(tab_->ranOutPanel->ActiveSelf());
  EXPECT_TRUE(Control(kRows[1]).Enabled());
}

TEST_F(PowerupPurchaserTest, ExactlyEnoughCoinsBuyOneCoinShortOpensTheRanOutPanelAndChangesNothing) {
  struct Case {
    int coins;
    bool bought;
  };
  // With three hearts held the next costs 120, so 120 coins end at 0 and 119 are one short.
  for (const Case c : {Case{120, true}, Case{119, false}, Case{0, false}}) {
    SCOPED_TRACE(c.coins);
    Record().CoinAmount = c.coins;
    Record().powerupHealthAmount = 3;
    MakeTab();
    tab_->BuyPowerUp("heart");
    Seconds(0.6);
    EXPECT_EQ(Record().powerupHealthAmount, c.bought ? 4 : 3);
    EXPECT_EQ(Record().CoinAmount, c.bought ? 0 : c.coins);
    EXPECT_EQ(tab_->ranOutPanel->ActiveSelf(), !c.bought);
    // Both go before the next round, or two wallets would carry the same tag. The labels, controls
    // and panel are left behind, as MakeTab makes new ones.
    engine().Destroy(tab_->gameObject());
    engine().Destroy(*wallet_);
    scene_.Frames(1);
  }
}

TEST_F(PowerupPurchaserTest, QuickPurchasesNeverSpendMoreThanTheBalance) {
  // 70 + 120 leaves 10, short of the 75 for a timewarp. No frame runs between the calls, so the
  // tab must reckon with coins already spent, not with the running count.
  Record().CoinAmount = 200;
  MakeTab();
  tab_->BuyPowerUp("shield");    // 70
  tab_->BuyPowerUp("heart");     // 120: 10 left while the count still shows 200
  tab_->BuyPowerUp("timewarp");  // 75: too much
  EXPECT_TRUE(tab_->ranOutPanel->ActiveSelf());
  Seconds(0.6);
  EXPECT_EQ(Record().CoinAmount, 10);
  EXPECT_EQ(Record().powerupTimewarpAmount, 2);
}

TEST_F(PowerupPurchaserTest, AControlIsLockedForOneSecondOfRealTimeAfterItsPurchase) {
  Record().CoinAmount = 1000;
  MakeTab();
  tab_->BuyPowerUp("timewarp");
  EXPECT_FALSE(Control(kRows[1]).Pressable());
  // The lock belongs to the one control; the heart can still be bought meanwhile.
  EXPECT_TRUE(Control(kRows[0]).Pressable());
  engine().SetTimeScale(0.0f);  // real time, also with the game stopped
  // The two waits, 0.9 s and then 1.1 s in total, close in on the one-second lock from both sides.
  Seconds(0.9);
  EXPECT_FALSE(Control(kRows[1]).Pressable());
  Seconds(0.2);
  EXPECT_TRUE(Control(kRows[1]).Pressable());
}

TEST_F(PowerupPurchaserTest, UnknownNamesAndImpossibleStocksSellNothingAndNeverPayThePlayer) {
  Record().CoinAmount = 500;
  Record().powerupHealthAmount = -4;
  // Adding one to this stock would overflow an int, so the tab has to treat it as full before it
  // works out a price or a new count.
  Record().powerupShieldAmount = INT_MAX;
  MakeTab();
  EXPECT_EQ(Price(kRows[0]), "30");  // priced as none held
  EXPECT_FALSE(Control(kRows[2]).Enabled());
  tab_->BuyPowerUp("rocket");
  // Names match by exact case, so this sells no heart.
  tab_->BuyPowerUp("Heart");
  tab_->BuyPowerUp("shield");
  Seconds(0.6);
  EXPECT_EQ(Record().CoinAmount, 500);
  EXPECT_EQ(Record().powerupShieldAmount, INT_MAX);
  tab_->BuyPowerUp("heart");
  Seconds(0.6);
  EXPECT_EQ(Record().CoinAmount, 470);
  // The purchase adds one to the stored count as it stands, -4 to -3, although the price of 30 was
  // reckoned from zero.
  EXPECT_EQ(Record().powerupHealthAmount, -3);
}

}  // namespace
