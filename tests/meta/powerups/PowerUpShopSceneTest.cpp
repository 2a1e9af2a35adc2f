#include <gtest/gtest.h>

#include <utility>

#include "meta/panels/MenuSceneFixture.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiSystem.h"

namespace {

using PowerUpShopSceneTest = game_test::MenuSceneFixture;

TEST_F(PowerUpShopSceneTest, EachBigControlOpensItsPanelAndItsBackControlClosesIt) {
  struct Case {
    const char* control;
    const char* panel;
    const char* back;
  };
  const Case cases[] = {{"gunsButton", "PanelGun", "GunBackBtn"},
                        {"eggButton", "PanelEgg", "EggBackBtn"},
                        {"powerUpsButton", "PanelPowerUp", "PowerUpBackBtn"}};
  StartIn("4Shop");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Press(c.control);
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_TRUE(Shown(c.back));
    Seconds(0.4);
    Press(c.back);
    Seconds(0.6);
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_FALSE(Shown("blackPanel"));
  }
  EXPECT_EQ(Active(), "4Shop");  // closing a panel never left the shop
}

// Whatever the screen's shape, an open panel's back control covers the shop's own back control,
// so the way back never moves under the player's thumb.
TEST_F(PowerUpShopSceneTest, EachPanelsBackControlLandsOnTheShopsBackControlOnEveryScreenShape) {
  auto& ui = engine().System<plat::UiSystem>();
  StartIn("4Shop");
  const std::pair<const char*, const char*> panels[] = {
      {"gunsButton", "GunBackBtn"}, {"eggButton", "EggBackBtn"}, {"powerUpsButton", "PowerUpBackBtn"}};
  for (const auto& [open, back] : panels) {
    SCOPED_TRACE(back);
    Press(open);
    Seconds(0.4);
    for (const plat::Vec2 pixels : {plat::Vec2{1280.0f, 720.0f}, plat::Vec2{1024.0f, 768.0f}, plat::Vec2{2520.0f, 1080.0f}}) {
      SCOPED_TRACE(pixels.x);
      const plat::UiScreen screen = ui.ScreenOf(pixels);
      const auto shop = ui.PixelRectOf(Find("backButton"), screen);
      const auto panel = ui.PixelRectOf(Find(back), screen);
      ASSERT_TRUE(shop.has_value() && panel.has_value());
      EXPECT_NEAR(panel->Centre().x, shop->Centre().x, 1.0f);
      EXPECT_NEAR(panel->Centre().y, shop->Centre().y, 1.0f);
    }
    Press(back);
    Seconds(0.6);
  }
}

TEST_F(PowerUpShopSceneTest, ASecondPressWithinASecondIsIgnoredAndTheStockShows) {
  Record().CoinAmount = 1000;
  StartIn("4Shop");
  Press("powerUpsButton");
  Seconds(0.4);
  Press("heartBuyBtn");  // 120
  Press("heartBuyBtn");
  Seconds(0.6);
  EXPECT_EQ(Record().powerupHealthAmount, 4);
  EXPECT_EQ(Record().CoinAmount, 880);
  EXPECT_EQ(TimesPlayed("purchase"), 1);
  Seconds(0.5);
  Press("heartBuyBtn");  // 150
  Seconds(0.6);
  EXPECT_EQ(Record().powerupHealthAmount, 5);
  EXPECT_EQ(Record().CoinAmount, 730);
}

// The ninth heart turns its control gold: "FULL" (a label, so it reads in every language) in the
// price's place, and no more presses.
TEST_F(PowerUpShopSceneTest, TheNinthHeartShowsItsControlFull) {
  Record().CoinAmount = 5000;
  Record().powerupHealthAmount = 8;
  StartIn("4Shop");
  Press("powerUpsButton");
  Seconds(0.4);
  plat::GameObject& full = *Find("heartBuyBtn").FindChild("full");
  EXPECT_FALSE(full.ActiveSelf());
  Press("heartBuyBtn");
  Seconds(1.2);
  EXPECT_EQ(Record().powerupHealthAmount, 9);
  EXPECT_TRUE(full.ActiveSelf());
  EXPECT_EQ(full.GetComponent<plat::Label>()->text, "FULL");
  EXPECT_EQ(Find("heartBuyBtn").FindChild("price")->GetComponent<plat::Label>()->text, "");
  EXPECT_EQ(Find("heartBuyBtn").GetComponent<plat::Image>()->picture, "art/ui/shop_buy_max");
}

// Quitting while the price still counts down once made the heart free: the file had the heart and
// the old balance. Now both are in the quit save, and in the write of the purchase's frame.
TEST_F(PowerUpShopSceneTest, APurchaseIsPaidForEvenWhenTheGameQuitsAtOnce) {
  Record().CoinAmount = 1000;
  StartIn("4Shop");
  Press("powerUpsButton");
  Seconds(0.4);
  Press("heartBuyBtn");  // 120
  scene_.Frames(1);
  const SaveData written = FileRecord().value();
  EXPECT_EQ(written.powerupHealthAmount, 4);
  EXPECT_EQ(written.CoinAmount, 880);
  engine().SendAppQuit();
  const SaveData quit = SaveFile(SaveFilePath()).Read().data.value();
  EXPECT_EQ(quit.powerupHealthAmount, 4);
  EXPECT_EQ(quit.CoinAmount, 880);
}

TEST_F(PowerUpShopSceneTest, TooFewCoinsOpenTheNotEnoughPanelOverThePowerUps) {
  Record().CoinAmount = 60;
  StartIn("4Shop");
  Press("powerUpsButton");
  Seconds(0.4);
  Press("shieldBuyBtn");  // 70
  EXPECT_TRUE(Shown("PowerUpRanOutPanel"));
  Seconds(0.4);
  EXPECT_GE(TimesPlayed("not_enough"), 1);
  Press("PowerUpRanOutClose");
  EXPECT_FALSE(Shown("PowerUpRanOutPanel"));
  EXPECT_TRUE(Shown("PanelPowerUp"));
  EXPECT_EQ(Record().powerupShieldAmount, 1);
  EXPECT_EQ(Record().CoinAmount, 60);
}

}  // namespace
