#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "meta/panels/MenuSceneFixture.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/TextInput.h"

namespace {

using HallSceneTest = game_test::MenuSceneFixture;

TEST_F(HallSceneTest, EachRoundControlOpensItsPanelWithASoundAndItsCloseControlClosesIt) {
  struct Case {
    const char* control;
    const char* panel;
    const char* close;
  };
  const Case cases[] = {{"settingsButton", "PanelSetting", "SettingCloseBtn"},
                        {"giftButton", "PanelFreeCoin", "FreeCoinCloseBtn"},
                        {"rateButton", "PanelRate", "RateCloseBtn"}};
  StartIn("3Hall");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const int opens = TimesPlayed("panel_open");
    const int closes = TimesPlayed("panel_close");
    EXPECT_FALSE(Shown(c.panel));
    Press(c.control);
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_TRUE(Shown("blackPanel"));
    Seconds(0.4);  // the pop-in is over
    EXPECT_EQ(TimesPlayed("panel_open"), opens + 1);
    Press(c.close);
    EXPECT_EQ(TimesPlayed("panel_close"), closes + 1);
    Seconds(0.6);
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_FALSE(Shown("blackPanel"));
  }
}

TEST_F(HallSceneTest, RatingThroughThePanelPaysOpensTheStoreAndTheRateControlIsGoneNextTime) {
  Record().CoinAmount = 100;
  Record().DuckAmount = 10;
  StartIn("3Hall");
  Press("rateButton");
  Press("RateYesBtn");
  EXPECT_TRUE(Shown("Rate2"));
  Press("RateSureBtn");
  EXPECT_TRUE(Shown("Rate3"));
  EXPECT_EQ(OpenedPages(), std::vector<std::string>{kStorePage});
  Seconds(0.6);
  EXPECT_EQ(Record().CoinAmount, 600);
  EXPECT_EQ(Record().DuckAmount, 60);
  Press("RateOkBtn");
  Seconds(0.6);
  EXPECT_FALSE(Shown("PanelRate"));

  StartIn("3Hall");
  EXPECT_FALSE(Shown("rateButton"));
  EXPECT_TRUE(Shown("settingsButton"));
}

// The rate control stays until the next hall start, so the panel can be walked through again in
// the same visit: the gift is paid once per save record all the same.
TEST_F(HallSceneTest, RatingAgainInTheSameVisitPaysNothingMore) {
  Record().CoinAmount = 200;
  Record().DuckAmount = 20;
  StartIn("3Hall");
  for (int walk = 1; walk <= 2; ++walk) {
    SCOPED_TRACE(walk);
    Press("rateButton");
    Press("RateYesBtn");
    Press("RateSureBtn");
    EXPECT_TRUE(Shown("Rate3"));
    Seconds(0.6);
    Press("RateOkBtn");
    Seconds(0.6);
  }
  EXPECT_EQ(Record().CoinAmount, 700);
  EXPECT_EQ(Record().DuckAmount, 70);
  EXPECT_EQ(FileRecord()->CoinAmount, 700);
  EXPECT_EQ(FileRecord()->DuckAmount, 70);
  EXPECT_EQ(OpenedPages(), (std::vector<std::string>{kStorePage, kStorePage}));
}

// The hall reads the reminder manager's decision at its start: a player with ten games who has not
// rated is asked at some hall starts and not at others; one with three games never.
TEST_F(HallSceneTest, TheHallAsksOnlyPlayersTheReminderManagerFindsReady) {
  for (const int games : {10, 3}) {
    SCOPED_TRACE(games);
    Record().gamePlayed = games;
    int asked = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      engine().random().Seed(seed);
      StartIn("3Hall");
      if (Shown("PanelRate")) ++asked;
    }
    if (games == 10) {
      EXPECT_GT(asked, 0);
      EXPECT_LT(asked, 30);
    } else {
      EXPECT_EQ(asked, 0);
    }
  }
}

TEST_F(HallSceneTest, TheSettingsShowTheirPagesAndOpenTheTwoAddresses) {
  StartIn("3Hall");
  Press("settingsButton");
  Seconds(0.4);
  Press("TutorialBtn");
  EXPECT_TRUE(Shown("TutorialPanel"));
  Press("TutorialPanelBackBtn");
  EXPECT_FALSE(Shown("TutorialPanel"));
  Press("CreditBtn");
  EXPECT_TRUE(Shown("CreditPanel"));
  Press("CreditPanelBackBtn");
  Press("PrivacyBtn");
  Press("FeedbackBtn");
  EXPECT_EQ(OpenedPages(), (std::vector<std::string>{kPrivacyPage, kStorePage}));
}

// A tutorial or credits page left open when the settings are put away is gone when they open
// again: the settings start on their menu, as the rate panel starts on its first step.
TEST_F(HallSceneTest, TheSettingsOpenOnTheirMenuAgainAfterAPageWasLeftOpen) {
  struct Case {
    const char* control;
    const char* page;
  };
  for (const Case& c : {Case{"TutorialBtn", "TutorialPanel"}, Case{"CreditBtn", "CreditPanel"}}) {
    SCOPED_TRACE(c.page);
    StartIn("3Hall");
    Press("settingsButton");
    Seconds(0.4);
    Press(c.control);
    ASSERT_TRUE(Shown(c.page));
    Press("SettingCloseBtn");
    Seconds(0.6);
    Press("settingsButton");
    Seconds(0.4);
    EXPECT_TRUE(Shown("PanelSetting"));
    EXPECT_FALSE(Shown(c.page));
    EXPECT_TRUE(Shown("TutorialBtn"));
  }
}

// This build has no video provider: each Watch control is answered at once with a short notice
// that no video is available, stays pressable and pays nothing; the typed code still redeems.
TEST_F(HallSceneTest, TheGiftsPanelsVideosAnswerNoVideoAtOnceAndATypedCodeRedeems) {
  Record().CoinAmount = 100;
  Record().DuckAmount = 10;
  StartIn("3Hall");
  Press("giftButton");
  Seconds(0.4);
  for (const char* watch : {"freeCoinsBtn", "freeDucksBtn", "freeCoinsBtn"}) {
    SCOPED_TRACE(watch);
    Press(watch);
    EXPECT_TRUE(Shown("noVideoNotice"));
    EXPECT_TRUE(Find(watch).GetComponent<plat::Button>()->Pressable());
    Seconds(3.0);
    EXPECT_FALSE(Shown("noVideoNotice"));
    EXPECT_TRUE(Shown("PanelFreeCoin"));
  }
  EXPECT_EQ(Record().CoinAmount, 100);
  EXPECT_EQ(Record().DuckAmount, 10);

  auto& status = *Find("codeStatus").GetComponent<plat::Label>();
  Press("RedeemBtn");
  EXPECT_EQ(status.text, "Code cannot be null");
  Find("codeInputField").GetComponent<plat::TextInput>()->SetText("KORIMAL-PLX8061");
  Press("RedeemBtn");
  EXPECT_EQ(status.text, "Redeem success!");
  Seconds(0.6);
  EXPECT_EQ(Record().CoinAmount, 10100);
  EXPECT_TRUE(Record().code3Redeemed);
}

TEST_F(HallSceneTest, ShareAndTrophiesClickAndWriteTheirLogLinesOnly) {
  StartIn("3Hall");
  const int clicks = TimesPlayed("button");
  log_.Clear();
  Press("shareButton");
  Press("trophyButton");
  EXPECT_TRUE(log_.Contains("Open Android Native Share"));
  EXPECT_TRUE(log_.Contains("Show Achievements UI - GPGS"));
  EXPECT_EQ(TimesPlayed("button"), clicks + 2);
  EXPECT_FALSE(Shown("blackPanel"));
}

}  // namespace
