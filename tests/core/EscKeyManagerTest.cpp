/*
 * Drives the back-key manager with real key events in an engine and watches the active scene, the
 * quit request and the time scale. SceneName decides what the key does: quit in the hall, go to
 * the hall from the shop or the map, resume a paused run, or nothing for an unknown name. GotoHall
 * and GotoMap start a change that arrives after 2 s of game time, so the tests look just before
 * and just after that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run/flow/EscKeyManager.h"
#include "core/ManagersFixture.h"
#include "run/flow/PauseTheGame.h"
#include "run/flow/SlowDownTime.h"

namespace {

using game::EscKeyManager;

class EscKeyManagerTest : public game_test::ManagersFixture {
 protected:
  EscKeyManagerTest() {
    for (const char* name : {"3Hall", "5Map"}) RegisterEmptyScene(name);
    // A neutral starting scene: while Active() still says "here", no change has arrived.
    engine().RegisterScene("here", [](plat::Engine&) {});
    engine().LoadScene("here");
  }

  // Sets the scene name and the hidden fade before the first frame runs, so the manager finds both
  // when it starts.
  EscKeyManager& MakeManager(const std::string& sceneName) {
    auto& manager = engine().CreateObject("EscKeyManager").AddComponent<EscKeyManager>();
    manager.SceneName = sceneName;
    manager.fadeToBlackPanel = &engine().CreateObject("fade");
    manager.fadeToBlackPanel->SetActive(false);
    scene_.Frames(1);
    return manager;
  }
  // Down and up are queued together and handled in one frame, so the key is not left held for the
  // next press.
  void PressBack() {
    engine().input().Push({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Back});
    engine().input().Push({.type = plat::InputEvent::Type::KeyUp, .key = plat::Key::Back});
    scene_.Frames(1);
  }
  long YoLines() const { return std::ranges::count(log_.Lines(), std::string("yo!")); }
  const std::string& Active() { return engine().ActiveScene(); }
};

TEST_F(EscKeyManagerTest, InTheHallTheBackKeyEndsTheAppAtOnce) {
  MakeManager("hall");
  EXPECT_FALSE(engine().QuitRequested());
  PressBack();
  EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(EscKeyManagerTest, InTheShopAndTheMapTheBackKeyLeadsToTheHallAndASecondPressIsIgnored) {
  for (const char* where : {"shop", "map"}) {
    SCOPED_TRACE(where);
    // The first pass ends in 3Hall, so each pass has to go back to the neutral scene; clearing the
    // log keeps the line count to one pass.
    engine().LoadScene("here");
    log_.Clear();
    EscKeyManager& manager = MakeManager(where);
    PressBack();
    EXPECT_TRUE(manager.isEscPressed);
    EXPECT_TRUE(manager.fadeToBlackPanel->ActiveSelf());
    scene_.RealSeconds(1.0);
    PressBack();
    // Neither the second press nor this direct call may restart the wait: 1.0 + 0.9 s is still too
    // early, and 0.2 s more passes the 2 s counted from the first press.
    manager.GotoHall();
    scene_.RealSeconds(0.9);
    EXPECT_EQ(Active(), "here");
    scene_.RealSeconds(0.2);
    EXPECT_EQ(Active(), "3Hall");
    EXPECT_EQ(YoLines(), 1);
    EXPECT_FALSE(engine().QuitRequested());
  }
}

TEST_F(EscKeyManagerTest, InARunTheBackKeyResumesOnlyWhileThePausePanelIsShown) {
  EscKeyManager& manager = MakeManager("gameplay");
  plat::GameObject& pauseManager = engine().CreateObject("PauseManager");
  pauseManager.SetTag("PauseManager");
  auto& pause = pauseManager.AddComponent<game::PauseTheGame>();
  // Manager and pause component share one panel: the manager reads whether it is shown, and
  // resuming hides it.
  manager.pausePanel = pause.PausePanel = &engine().CreateObject("pausePanel");
  manager.pausePanel->SetActive(false);
  engine().SetTimeScale(0.0f);  // stopped behind another panel: the back key leaves it so
  PressBack();
  EXPECT_EQ(engine().TimeScale(), 0.0f);
  manager.pausePanel->SetActive(true);
  PressBack();
  EXPECT_FALSE(manager.pausePanel->ActiveSelf());
  EXPECT_EQ(engine().TimeScale(), 1.0f);
  scene_.RealSeconds(3.0);
  EXPECT_EQ(Active(), "here");  // the back key never leaves a run
}

TEST_F(EscKeyManagerTest, LeavingAPausedRunForTheMapRestoresTimeAndArrivesTwoSecondsLater) {
  for (bool withKeeper : {true, false}) {
    SCOPED_TRACE(withKeeper ? "with the time-scale keeper" : "without one");
    engine().LoadScene("here");
    EscKeyManager& manager = MakeManager("gameplay");
    game::SlowDownTime* keeper = nullptr;
    if (withKeeper) {
      keeper = &engine().CreateObject("TimeScaleManager").AddComponent<game::SlowDownTime>();
      manager.timeScaleManager = keeper;
      scene_.Frames(1);
      // Puts the keeper in its paused state, so the check of call below shows that GotoMap wakes
      // it again.
      keeper->PauseTheGame();
    }
    engine().SetTimeScale(0.0f);
    manager.GotoMap();
    manager.GotoMap();  // ignored: the change is under way
    // Time has to run again at once, because the 2 s wait counts game time and would never end at
    // scale 0.
    EXPECT_EQ(engine().TimeScale(), 1.0f);
    if (keeper != nullptr) {
      EXPECT_TRUE(keeper->call);  // the keeper runs again
    }
    scene_.RealSeconds(1.9);
    EXPECT_EQ(Active(), "here");
    scene_.RealSeconds(0.2);
    EXPECT_EQ(Active(), "5Map");
  }
}

TEST_F(EscKeyManagerTest, GoingToTheHallLeavesTheTimeScaleAsItIs) {
  EscKeyManager& manager = MakeManager("map");
  engine().SetTimeScale(0.0f);
  manager.GotoHall();
  // GotoHall, unlike GotoMap, does not touch the scale: 4 real seconds at scale 0 count for
  // nothing, and the full 2 s are still to come once time runs.
  scene_.RealSeconds(4.0);
  EXPECT_EQ(Active(), "here");
  engine().SetTimeScale(1.0f);
  scene_.RealSeconds(2.1);
  EXPECT_EQ(Active(), "3Hall");
}

TEST_F(EscKeyManagerTest, AnUnknownSceneNameIgnoresTheKey) {
  EscKeyManager& manager = MakeManager("somewhere");
  PressBack();
  EXPECT_FALSE(manager.isEscPressed);
  EXPECT_FALSE(engine().QuitRequested());
}

}  // namespace
