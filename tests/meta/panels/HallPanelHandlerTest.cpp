/*
 * Drives the hall's panel handler directly, without the real hall scene, to pin down when the rate
 * panel opens, what rating pays and how panels close. StartHall seeds the engine's random source
 * and loads a registered scene, whose Build makes fresh objects and points the fixture at them.
 * The tests then call the handler, let real time pass and read the panels, the save record, the
 * log and the opened pages. A StartHall has to come before any use of the handler.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "meta/panels/HallPanelHandler.h"
#include "platform/device/Device.h"
#include "platform/device/recording/RecordingUrlOpener.h"
#include "platform/engine/Random.h"
#include "services/GameNotifMgr.h"

namespace {

using game::HallPanelHandler;

// The hall's panel part as a scene sets it up, on plain objects: overlay and panels hidden, the
// rate panel at step 1, the rate control shown; with or without a reminder manager.
class HallPanelHandlerTest : public game_test::ManagersFixture {
 protected:
  HallPanelHandlerTest() {
    // Build runs again at each load of the scene, so the fixture's pointers follow the newest
    // handler and wallet.
    engine().RegisterScene("hall", [this](plat::Engine& e) { Build(e, true); });
    engine().RegisterScene("hallWithoutReminders", [this](plat::Engine& e) { Build(e, false); });
    engine().System<plat::Device>().settings().storePage = "https://store.test/driftscale";
  }

  void Build(plat::Engine& e, bool reminders) {
    if (reminders) {
      plat::GameObject& notif = e.CreateObject("NotifMgr");
      notif.SetTag("NotifMgr");
      notif.AddComponent<game::GameNotifMgr>();
    }
    plat::GameObject& walletObject = e.CreateObject("CoinDuckManager");
    walletObject.SetTag("CoinDuckManager");
    wallet_ = &walletObject.AddComponent<game::CoinDuckManager>();
    handler_ = &e.CreateObject("HallPanelHandler").AddComponent<HallPanelHandler>();
    handler_->ratebutton = &e.CreateObject("rateButton");
    // Pointers to the handler's own fields, so the loop below fills six fields with six separate
    // objects. They share one name, so tests reach them through the handler and not by name.
    plat::ObjectRef* hidden[] = {&handler_->blackPanel, &handler_->PanelRate,    &handler_->PanelSetting,
                                   &handler_->PanelFreeCoin, &handler_->Rate2, &handler_->Rate3};
    for (plat::ObjectRef* object : hidden) {
      *object = &e.CreateObject("hidden");
      (*object)->SetActive(false);
    }
    handler_->Rate1 = &e.CreateObject("Rate1");
  }

  // A hall start with the random source seeded as given.
  void StartHall(std::uint32_t seed, const char* scene = "hall") {
    // Seeding comes before the load because the hall makes its draw while starting; seeded
    // afterwards, the draw would not match the seed.
    engine().random().Seed(seed);
    engine().LoadScene(scene);
    scene_.Frames(1);
  }
  void Seconds(double seconds) { scene_.RealSeconds(seconds); }
  // Reads each step's own active flag, so it answers 1 even while the rate panel around it is
  // hidden. If several steps were active the lowest would win; 0 means none is.
  int Step() const {
    if (handler_->Rate1->ActiveSelf()) return 1;
    if (handler_->Rate2->ActiveSelf()) return 2;
    return handler_->Rate3->ActiveSelf() ? 3 : 0;
  }
  bool RateShown() const { return handler_->PanelRate->ActiveSelf() && handler_->blackPanel->ActiveSelf(); }
  const std::vector<std::string>& OpenedPages() {
    return dynamic_cast<plat::RecordingUrlOpener&>(engine().System<plat::Device>().urlOpener()).opened;
  }

  // Both are null until the first scene load.
  game::CoinDuckManager* wallet_ = nullptr;
  HallPanelHandler* handler_ = nullptr;
};

// The reminder manager allows the question from four games played on, until the game is rated;
// then one hall start in three (a draw of 3 from 1 to 3 on the seeded source) opens the panel.
TEST_F(HallPanelHandlerTest, TheRatePanelOpensByItselfOnlyOnTheSeededDrawOfThree) {
  struct Case {
    int gamesPlayed;
    bool rated;
    const char* scene;
    bool mayAsk;
  };
  const Case cases[] = {
      {4, false, "hall", true},
      {25, false, "hall", true},
      {3, false, "hall", false},
      {0, false, "hall", false},
      {4, true, "hall", false},
      {4, false, "hallWithoutReminders", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gamesPlayed << " games, rated " << c.rated << ", " << c.scene);
    Record().gamePlayed = c.gamesPlayed;
    Record().isGameRated = c.rated;
    int opened = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      StartHall(seed, c.scene);
      // A second generator with the same seed repeats the hall's draw. The upper bound of Range is
      // exclusive, so (1, 4) gives 1, 2 or 3. This holds only while the hall's draw is the first
      // one taken after seeding.
      plat::Random same(seed);
      const bool drawnThree = same.Range(1, 4) == 3;
      EXPECT_EQ(RateShown(), c.mayAsk && drawnThree) << "seed " << seed;
      if (RateShown()) {
        ++opened;
        EXPECT_EQ(Step(), 1);
      }
    }
    if (c.mayAsk) {
      // One start in three over 60 seeds is about 20; the bounds accept 9 to 31, enough to rule
      // out a panel that opens nearly always or hardly at all.
      EXPECT_GT(opened, 8);
      EXPECT_LT(opened, 32);
    }
  }
}

TEST_F(HallPanelHandlerTest, RatingPaysOnceMarksTheGameRatedAndHidesTheRateControlFromTheNextStart) {
  Record().CoinAmount = 100;
  Record().DuckAmount = 10;
  StartHall(1);
  handler_->RateOpen();
  EXPECT_TRUE(RateShown());
  EXPECT_EQ(Step(), 1);
  handler_->RateStep1Yes();
  EXPECT_EQ(Step(), 2);
  handler_->RateStep2Sure();
  EXPECT_EQ(Step(), 3);
  EXPECT_TRUE(Record().isGameRated);
  EXPECT_TRUE(FileRecord().value().isGameRated);  // written at once, with its coins: never one without the other
  EXPECT_EQ(FileRecord().value().CoinAmount, 600);
  EXPECT_EQ(OpenedPages(), std::vector<std::string>{"https://store.test/driftscale"});
  Seconds(0.6);
  // The gift is 500 coins and 50 ducks: 100 + 500 = 600 and 10 + 50 = 60. The file already held
  // 600 before the wait, so reading 600 again shows the coins were not added twice.
  EXPECT_EQ(Record().CoinAmount, 600);
  EXPECT_EQ(Record().DuckAmount, 60);
  EXPECT_EQ(FileRecord().value().CoinAmount, 600);
  EXPECT_TRUE(handler_->ratebutton->ActiveSelf());  // still there in this visit

  // Ten games pass the four-game threshold, so only the rated flag can keep the panel shut over
  // these 20 seeds.
  Record().gamePlayed = 10;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    StartHall(seed);
    EXPECT_FALSE(handler_->ratebutton->ActiveSelf());
    EXPECT_FALSE(RateShown());
  }
}

TEST_F(HallPanelHandlerTest, AClosedRatePanelReopensAtStepOneAndAReopenWithinHalfASecondIsUndone) {
  StartHall(1);
  handler_->RateOpen();
  handler_->RateStep1Yes();
  handler_->RateClose();
  EXPECT_TRUE(RateShown());  // the out-animations play first
  Seconds(0.2);
  handler_->RateOpen();
  // The close falls at 0 s, the reopen at 0.2 s and this check at 0.6 s, so the close's
  // deactivate, due at 0.5 s, lands in between.
  Seconds(0.4);
  EXPECT_FALSE(handler_->PanelRate->ActiveSelf());  // the pending deactivate came after the reopen
  EXPECT_FALSE(handler_->blackPanel->ActiveSelf());
  EXPECT_EQ(Step(), 1);

  handler_->RateOpen();
  handler_->RateStep1Yes();
  handler_->RateClose();
  Seconds(0.6);
  handler_->RateOpen();
  EXPECT_TRUE(RateShown());
  EXPECT_EQ(Step(), 1);
  // Longer than the half-second delay, so a deactivate left over from the earlier close would show
  // up here.
  Seconds(1.0);
  EXPECT_TRUE(RateShown());
}

TEST_F(HallPanelHandlerTest, SettingsAndFreeCoinsOpenAndCloseTheSameWay) {
  struct Case {
    const char* open;
    const char* close;
    plat::ObjectRef HallPanelHandler::*panel;
  };
  const Case cases[] = {{"SettingOpen", "SettingClose", &HallPanelHandler::PanelSetting},
                        {"FreeCoinOpen", "FreeCoinClose", &HallPanelHandler::PanelFreeCoin},
                        {"RateOpen", "RateClose", &HallPanelHandler::PanelRate}};
  StartHall(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    plat::GameObject& panel = *(handler_->*c.panel);
    // Called by method name, so a renamed handler method fails here when run, not when compiled.
    handler_->Call(c.open);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(handler_->blackPanel->ActiveSelf());
    handler_->Call(c.close);
    // Checks at 0.45 s and 0.55 s bracket the half-second delay. The overlay is shared by all
    // three panels, so each case must leave it hidden for the next.
    Seconds(0.45);
    EXPECT_TRUE(panel.ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(handler_->blackPanel->ActiveSelf());
  }
}

TEST_F(HallPanelHandlerTest, ShareAndAchievementsOnlyWriteTheirLogLines) {
  StartHall(1);
  // Drops what the hall start logged, since the whole log is compared below.
  log_.Clear();
  handler_->ShareOpen();
  handler_->AchievementOpen();
  EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Open Android Native Share", "Show Achievements UI - GPGS"}));
  EXPECT_TRUE(OpenedPages().empty());
  EXPECT_FALSE(handler_->blackPanel->ActiveSelf());
}

}  // namespace
