/*
 * Plays the real menu scenes from the start-up scene to the edge of a run, using only pointer
 * presses and the back key. A press goes through the engine's input queue to the element under it,
 * and a scene change arrives after a fixed wait, so tests press, let time pass and compare the
 * active scene. The saved record lives in the persistent managers, not in a scene; they must exist
 * before Record() is used, and its values carry over when a scene is loaded again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/StageTable.h"
#include "platform/engine/Engine.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/MenuScenes.h"
#include "scenes/PersistentManagers.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// The real menu scenes on the null backend, played through presses and the back key.
class MenuScenesTest : public testing::Test {
 protected:
  MenuScenesTest() {
    scenes::RegisterMenuScenes(engine());
    // Every stage still needs a registered name, so that playing one from the map has a scene to
    // arrive in.
    for (const game::StageInfo& stage : game::StageTable::All()) {
      engine().RegisterScene(std::string(stage.scene), [](plat::Engine&) {});  // the runs are not needed here
    }
  }

  plat::Engine& engine() { return scene_.engine(); }
  const std::string& Active() { return engine().ActiveScene(); }
  ::SaveData& Record() { return *game::GlobalManager::Instance->DATA->SaveData(); }

  // Starts in `name` as `--scene name` does, and lets it run its first frames.
  void StartIn(const std::string& name) {
    // Must come before the load: a menu scene entered directly has not been through the start-up
    // scene that makes the managers.
    scenes::PrepareSceneStart(engine(), name);
    engine().LoadScene(name);
    scene_.Frames(2);
  }
  plat::GameObject& Find(const std::string& name) {
    // The true lets the search find inactive objects too, which tests need when they check that a
    // closed panel or a replaced stage view is hidden.
    plat::GameObject* found = engine().FindByName(name, true);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // A press and its release in the middle of the named element, as a finger would do it.
  void Press(const std::string& name) {
    auto& ui = engine().System<plat::UiSystem>();
    // The layout is worked out for a 1280 by 720 screen, and the centre of the element's rectangle
    // is where the pointer goes. An element that is not shown has no rectangle.
    const auto rect = ui.PixelRectOf(Find(name), ui.ScreenOf({1280.0f, 720.0f}));
    ASSERT_TRUE(rect.has_value()) << name << " is not shown";
    // The press goes to a position, not to the element, so whatever lies on top there receives it.
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    scene_.Frames(1);
  }
  void PressBack() {
    engine().input().Push({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Back});
    engine().input().Push({.type = plat::InputEvent::Type::KeyUp, .key = plat::Key::Back});
    scene_.Frames(1);
  }
  // Checks the scene has not changed before `before` seconds and has changed to `to` soon after.
  void ExpectArrival(const std::string& to, double before) {
    // The scene is noted first, so the same check works from any start. With 1.0 it looks at 0.9
    // s, when nothing may have changed, and at 1.1 s, when the new scene must be there.
    const std::string from = Active();
    scene_.RealSeconds(before - 0.1);
    EXPECT_EQ(Active(), from);
    scene_.RealSeconds(0.2);
    EXPECT_EQ(Active(), to);
  }

  // Declared before scene_, so it is made first and destroyed last and still catches what the
  // engine logs while closing.
  testing_support::LogCapture log_;
  testing_support::SceneHarness scene_;
};

TEST_F(MenuScenesTest, APlainStartMakesTheManagersAndReachesTheTitle) {
  // Loads the start scene without PrepareSceneStart, so the managers checked next can only come
  // from the scene itself.
  engine().LoadScene(scenes::StartSceneName());
  EXPECT_NE(game::GlobalManager::Instance, nullptr);
  EXPECT_NE(game::PassData::Instance, nullptr);
  ExpectArrival("2Home", 5.0);
}

TEST_F(MenuScenesTest, TheTitlesPlayControlWorksOnlyFromFiveSecondsOn) {
  StartIn("2Home");
  Press("playButton");
  // An accepted press would change the scene after about 1 s, so 2 s without a change shows that
  // the early one was dropped and not kept for later.
  scene_.RealSeconds(2.0);
  EXPECT_EQ(Active(), "2Home");
  scene_.RealSeconds(3.0);
  Press("playButton");
  EXPECT_TRUE(Find("fadeToBlack").ActiveSelf());
  ExpectArrival("3Hall", 1.0);
}

TEST_F(MenuScenesTest, TheHallLeadsToTheShopAndTheMapAndBothLeadBack) {
  StartIn("3Hall");
  Press("shopButton");
  ExpectArrival("4Shop", 1.0);
  Press("backButton");
  ExpectArrival("3Hall", 1.0);
  Press("mapButton");
  ExpectArrival("5Map", 1.0);
  Press("backButton");
  ExpectArrival("3Hall", 1.0);
}

TEST_F(MenuScenesTest, TheFadeTakesEveryPressDuringASceneChange) {
  StartIn("3Hall");
  Press("shopButton");
  // The map button still has a rectangle, so Press finds it, but the fade covers that spot and
  // takes the pointer.
  Press("mapButton");  // under the fade now
  ExpectArrival("4Shop", 1.0);
  // Leaves time for a second change to show itself, had the covered press started one.
  scene_.RealSeconds(2.0);
  EXPECT_EQ(Active(), "4Shop");
}

TEST_F(MenuScenesTest, TheBackKeyEndsTheAppInTheHall) {
  StartIn("3Hall");
  PressBack();
  EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(MenuScenesTest, TheBackKeyLeadsFromTheShopAndTheMapToTheHallOnce) {
  for (const char* from : {"4Shop", "5Map"}) {
    SCOPED_TRACE(from);
    StartIn(from);
    PressBack();
    scene_.RealSeconds(1.0);
    PressBack();  // ignored: the change is under way
    // 1.8 s after the first press the old scene still stands, and at 2.1 s the hall is there, so
    // the second press neither shortened nor restarted the wait.
    scene_.RealSeconds(0.8);
    EXPECT_EQ(Active(), from);
    scene_.RealSeconds(0.3);
    EXPECT_EQ(Active(), "3Hall");
    // In the hall the back key quits the app, so the extra time also shows that the ignored press
    // was not carried over into it.
    scene_.RealSeconds(3.0);
    EXPECT_EQ(Active(), "3Hall");
    EXPECT_FALSE(engine().QuitRequested());
  }
}

TEST_F(MenuScenesTest, TheWalletShowsTheSavedAmounts) {
  // Made by hand so that the amounts are in the record before the first wallet starts and reads
  // them.
  scenes::CreatePersistentManagers(engine());
  Record().CoinAmount = 4321;
  Record().DuckAmount = 87;
  for (const char* name : {"3Hall", "4Shop", "5Map"}) {
    SCOPED_TRACE(name);
    engine().LoadScene(name);
    scene_.Frames(2);
    auto* wallet = engine().FindWithTag("CoinDuckManager")->GetComponent<game::CoinDuckManager>();
    EXPECT_EQ(wallet->CoinText->text, "4321");
    EXPECT_EQ(wallet->DuckText->text, "87");
  }
}

TEST_F(MenuScenesTest, OnTheMapAStageIsBoughtChosenAndPlayed) {
  StartIn("5Map");
  Record().CoinAmount = 2600;
  // Loaded a second time because the wallet takes its amount from the record when its scene
  // starts; the map already open would not know of the 2600.
  engine().LoadScene("5Map");  // the map as the player finds it with 2600 coins
  scene_.Frames(2);
  // No stage is chosen yet; the same button works further down, after a choice has been made.
  EXPECT_FALSE(engine().FindByName("playButton")->GetComponent<plat::Button>()->Pressable());
  Press("buyWithCoins");  // the first locked stage: Arthur Lake
  scene_.RealSeconds(0.6);
  EXPECT_TRUE(Record().arthurLake_unlocked);
  // The stage costs 2500, and the price is taken from the record, not just from the number on
  // show.
  EXPECT_EQ(Record().CoinAmount, 100);
  EXPECT_TRUE(Find("arthurLakeUnlocked").ActiveSelf());
  EXPECT_FALSE(Find("arthurLakeLocked").ActiveSelf());

  Press("choose");  // the first choose control: Port of Southampton
  EXPECT_EQ(game::PassData::Instance->stageSelected, "portOfSouthampton");
  // One frame lets the play control take up the choice before it is pressed.
  scene_.Frames(1);
  Press("playButton");
  ExpectArrival("6Gameplay_1PortOfSouthampton", 1.0);
}

TEST_F(MenuScenesTest, BuyingWithTooFewDucksOpensTheNotEnoughPanelAndItCloses) {
  StartIn("5Map");
  Press("buyWithDucks");
  EXPECT_TRUE(Find("ranOutPanelDuck").ActiveSelf());
  Press("ranOutPanelDuckClose");
  EXPECT_FALSE(Find("ranOutPanelDuck").ActiveSelf());
  // The test sets no ducks itself: a fresh game starts with 20, and a refused purchase must take
  // none of them.
  EXPECT_EQ(Record().DuckAmount, 20);
}

}  // namespace
