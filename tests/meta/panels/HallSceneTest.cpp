#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/MissionTable.h"
#include "meta/panels/AchievementsPanel.h"
#include "meta/panels/MenuSceneFixture.h"
#include "platform/device/recording/RecordingGameService.h"
#include "platform/present/ui/ScrollArea.h"
#include "platform/present/ui/UiSystem.h"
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

// What the rate panel says on screen now: the texts of its shown labels, in order.
std::string ShownTexts(const plat::GameObject& object) {
  std::string texts;
  if (!object.ActiveInHierarchy()) return texts;
  if (const auto* label = object.GetComponent<plat::Label>()) texts += label->text + "|";
  for (const plat::GameObject* child : object.Children()) texts += ShownTexts(*child);
  return texts;
}

// The rate control stays until the next hall start, so the panel can be walked through again in
// the same visit: the gift is paid once per save record all the same, and only the first walk
// promises it and says it is paid.
TEST_F(HallSceneTest, RatingAgainInTheSameVisitPaysNothingMore) {
  Record().CoinAmount = 200;
  Record().DuckAmount = 20;
  StartIn("3Hall");
  for (int walk = 1; walk <= 2; ++walk) {
    SCOPED_TRACE(walk);
    const bool first = walk == 1;
    Press("rateButton");
    Press("RateYesBtn");
    EXPECT_EQ(ShownTexts(Find("Rate2")).find("thank-you gift") != std::string::npos, first) << ShownTexts(Find("Rate2"));
    EXPECT_EQ(ShownTexts(Find("Rate2")).find("+500") != std::string::npos, first);
    Press("RateSureBtn");
    EXPECT_TRUE(Shown("Rate3"));
    const std::string thanks = ShownTexts(Find("Rate3"));
    EXPECT_EQ(thanks.find("Your gift is in your wallet.") != std::string::npos, first) << thanks;
    EXPECT_EQ(thanks.find("first rating") != std::string::npos, !first) << thanks;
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
// that no video is available, pays nothing and goes off for the rest of the hall visit (a second
// press shows nothing); the next visit offers it again. The typed code still redeems.
TEST_F(HallSceneTest, TheGiftsPanelsVideosAnswerNoVideoOnceAndATypedCodeRedeems) {
  Record().CoinAmount = 100;
  Record().DuckAmount = 10;
  for (int visit = 0; visit < 2; ++visit) {
    StartIn("3Hall");
    Press("giftButton");
    Seconds(0.4);
    for (const char* watch : {"freeCoinsBtn", "freeDucksBtn"}) {
      SCOPED_TRACE(watch);
      EXPECT_TRUE(Find(watch).GetComponent<plat::Button>()->Pressable());
      for (int press = 0; press < 2; ++press) {
        Press(watch);
        EXPECT_EQ(Shown("noVideoNotice"), press == 0);
        EXPECT_FALSE(Find(watch).GetComponent<plat::Button>()->Pressable());
        Seconds(3.0);
        EXPECT_FALSE(Shown("noVideoNotice"));
        EXPECT_TRUE(Shown("PanelFreeCoin"));
      }
    }
    EXPECT_EQ(Record().CoinAmount, 100);
    EXPECT_EQ(Record().DuckAmount, 10);
  }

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

TEST_F(HallSceneTest, ShareClicksAndWritesItsLogLineOnly) {
  StartIn("3Hall");
  const int clicks = TimesPlayed("button");
  log_.Clear();
  Press("shareButton");
  EXPECT_TRUE(log_.Contains("Open Android Native Share"));
  EXPECT_EQ(TimesPlayed("button"), clicks + 1);
  EXPECT_FALSE(Shown("blackPanel"));
}

// The hall signs the player in at each start; with no game service of the phone's the game is its
// own, and the local player is signed in at once.
TEST_F(HallSceneTest, EachHallStartSignsThePlayerIn) {
  auto& service = dynamic_cast<plat::RecordingGameService&>(engine().System<plat::Device>().gameService());
  StartIn("3Hall");
  EXPECT_EQ(service.signInRequests, 1);
  StartIn("3Hall");
  EXPECT_EQ(service.signInRequests, 2);
}

// The Trophies control keeps its log line and opens the game's own achievements screen: the 44
// goals, each with its icon, text and reward and what the save record says of it. The list
// scrolls with the wheel and with a drag, and the panel closes like the hall's others.
// Buying the plasma shooter is a goal no rule reaches: the gun is owned from the start. The panel
// shows it reached for its owner, so a player who reached every other goal sees 44 of 44; the
// save's goal flag stays as the rules leave it.
TEST_F(HallSceneTest, TrophiesCanShowAllFortyFourGoalsReached) {
  struct Case {
    bool ownsThePlasmaShooter;  // false only in a save edited by hand
    const char* summary;
  };
  for (const Case c : {Case{true, "44 of 44 reached"}, Case{false, "43 of 44 reached"}}) {
    SCOPED_TRACE(c.summary);
    for (const game::Mission& mission : game::MissionTable::All()) Record().*mission.goalFlag = true;
    Record().purchasedplasmagun = false;
    Record().gun1_unlocked = c.ownsThePlasmaShooter;
    StartIn("3Hall");
    Press("trophyButton");
    const auto& panel = *engine().FindComponent<game::AchievementsPanel>();
    EXPECT_EQ(panel.summary->text, c.summary);
    EXPECT_EQ(Find("goal29").FindChild("reached")->ActiveSelf(), c.ownsThePlasmaShooter);
    Press("AchievementsCloseBtn");
    Seconds(0.6);
    EXPECT_FALSE(Record().purchasedplasmagun);
  }
}

TEST_F(HallSceneTest, TrophiesOpenTheAchievementsPanelWithEveryGoalAsTheSaveStands) {
  Record().gamePlayed = 3;
  Record().playedonegame = true;
  Record().rocketFired = 37;
  Record().fired25rockets = true;
  Record().gun2_unlocked = true;
  Record().purchasedmangoshooter = true;
  StartIn("3Hall");
  log_.Clear();
  Press("trophyButton");
  EXPECT_TRUE(log_.Contains("Show Achievements UI - GPGS"));
  EXPECT_TRUE(Shown("PanelAchievements"));
  EXPECT_TRUE(Shown("blackPanel"));

  const auto& panel = *engine().FindComponent<game::AchievementsPanel>();
  ASSERT_EQ(panel.rows.size(), 44u);
  EXPECT_EQ(panel.summary->text, "4 of 44 reached");  // the plasma shooter is owned from the start
  struct Goal {
    int number;
    const char* text;
    const char* progress;
    bool reached;
  };
  const Goal goals[] = {{0, "Played one game", "reached", true},
                        {1, "Played 10 games", "games played 3 / 10", false},
                        {6, "Fired 50 rockets", "rockets fired 37 / 50", false},
                        {28, "Purchased mang-o shooter", "reached", true},
                        {29, "Purchased plasma gun", "reached", true},
                        {30, "Purchased grandpa's teeth", "buy it in the shop", false},
                        {43, "Fire 50x red gun", "Red Gun bursts 0 / 50", false}};
  for (const Goal& goal : goals) {
    SCOPED_TRACE(goal.number);
    plat::GameObject& card = Find("goal" + std::to_string(goal.number));
    EXPECT_EQ(card.FindChild("text")->GetComponent<plat::Label>()->text, goal.text);
    EXPECT_EQ(panel.rows[static_cast<std::size_t>(goal.number)].progress->text, goal.progress);
    EXPECT_EQ(card.FindChild("reached")->ActiveSelf(), goal.reached);
    EXPECT_EQ(card.FindChild("open")->ActiveSelf(), !goal.reached);
  }
  EXPECT_EQ(Find("goal6").FindChild("reward")->GetComponent<plat::Label>()->text, "+750");
  EXPECT_FALSE(Find("goal43").ActiveInHierarchy() && Shows("goal43")) << "the last goal starts below the window";

  auto& ui = engine().System<plat::UiSystem>();
  const plat::Vec2 middle = ui.PixelRectOf(Find("goalList"), ui.ScreenOf({1280.0f, 720.0f}))->Centre();
  engine().input().Push({.type = plat::InputEvent::Type::Wheel, .position = middle, .wheel = -2.0f});
  Seconds(0.1);
  EXPECT_FLOAT_EQ(panel.list->Scroll(), 2.0f * panel.list->wheelStep);
  engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = middle});
  engine().input().Push({.type = plat::InputEvent::Type::PointerMove, .position = middle - plat::Vec2{0.0f, 100.0f}});
  engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = middle - plat::Vec2{0.0f, 100.0f}});
  Seconds(0.1);
  EXPECT_FLOAT_EQ(panel.list->Scroll(), 2.0f * panel.list->wheelStep + 100.0f);
  engine().input().Push({.type = plat::InputEvent::Type::Wheel, .position = middle, .wheel = -100.0f});
  Seconds(0.1);
  EXPECT_TRUE(Shows("goal43")) << "at the foot of the list the last goal shows";

  Press("AchievementsCloseBtn");
  Seconds(0.6);
  EXPECT_FALSE(Shown("PanelAchievements"));
  EXPECT_FALSE(Shown("blackPanel"));
  Press("trophyButton");
  EXPECT_FLOAT_EQ(panel.list->Scroll(), 0.0f) << "it opens at the top of its list again";
}

}  // namespace
