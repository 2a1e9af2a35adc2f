/*
 * Checks the timed scene changes: the start-up loader, the title's play control, the menu controls
 * that fade out first, and the load routine beneath them. Each test begins in an empty scene named
 * "from", triggers a change, then advances simulated time and looks at which scene is active.
 * Delays are checked from both sides, just before and just after they should end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GoToBoat.h"
#include "core/GoToHall.h"
#include "core/GoToMap.h"
#include "core/ManagersFixture.h"
#include "core/debugclick.h"
#include "core/loadHome.h"
#include "platform/present/ui/Button.h"

namespace {

class SceneChangeTest : public game_test::ManagersFixture {
 protected:
  // Target scenes must be registered before a control asks for them, as an unknown name changes
  // nothing. "from" is loaded last, so an unchanged active scene can be told from each target.
  SceneChangeTest() {
    for (const char* name : {"2Home", "3Hall", "4Shop", "5Map"}) RegisterEmptyScene(name);
    engine().RegisterScene("from", [](plat::Engine&) {});
    engine().LoadScene("from");
  }
  // The fade starts inactive, so finding it active later shows that the click switched it on. It
  // belongs to the scene active at the time of the call, so load the scene first.
  plat::GameObject& HiddenFade() {
    plat::GameObject& fade = engine().CreateObject("fade");
    fade.SetActive(false);
    return fade;
  }
  const std::string& Active() { return engine().ActiveScene(); }
};

TEST_F(SceneChangeTest, TheStartUpSceneLoadsTheTitleAfterFiveSeconds) {
  engine().CreateObject("loader").AddComponent<game::loadHome>();
  // 4.9 s is just short of the five-second wait, and the next 0.2 s brings the total to 5.1 s,
  // just past it.
  scene_.RealSeconds(4.9);
  EXPECT_EQ(Active(), "from");
  scene_.RealSeconds(0.2);
  EXPECT_EQ(Active(), "2Home");
}

TEST_F(SceneChangeTest, TheTitlesPlayControlWaitsFiveSecondsThenFadesIntoTheHall) {
  auto& button = engine().CreateObject("play").AddComponent<plat::Button>();
  button.SetPressable(false);
  auto& title = engine().CreateObject("title").AddComponent<game::debugclick>();
  title.playButton = &button;
  title.fadeToBlack = &HiddenFade();
  scene_.RealSeconds(4.9);
  EXPECT_FALSE(button.Pressable());
  scene_.RealSeconds(0.2);
  EXPECT_TRUE(button.Pressable());

  title.DebugClicked();
  EXPECT_TRUE(title.fadeToBlack->ActiveSelf());
  // The click starts a new wait of one second: at 0.95 s the old scene is still active, at 1.05 s
  // the hall has replaced it.
  scene_.RealSeconds(0.95);
  EXPECT_EQ(Active(), "from");
  scene_.RealSeconds(0.1);
  EXPECT_EQ(Active(), "3Hall");
}

struct GoToCase {
  const char* name;
  // Returns the common base type, so one loop can drive controls of different classes.
  std::function<game::GoToScene&(plat::GameObject&)> add;
  const char* scene;
};

TEST_F(SceneChangeTest, EachMenuControlFadesAndLoadsItsSceneASecondLater) {
  const GoToCase cases[] = {
      {"GoToBoat", [](plat::GameObject& o) -> game::GoToScene& { return o.AddComponent<game::GoToBoat>(); }, "4Shop"},
      {"GoToMap", [](plat::GameObject& o) -> game::GoToScene& { return o.AddComponent<game::GoToMap>(); }, "5Map"},
      {"GoToHall", [](plat::GameObject& o) -> game::GoToScene& { return o.AddComponent<game::GoToHall>(); }, "3Hall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes back to the start, since the case before has left its own target scene active.
    engine().LoadScene("from");
    game::GoToScene& control = c.add(engine().CreateObject(c.name));
    control.fadeToBlack = &HiddenFade();
    control.DebugClicked();
    EXPECT_TRUE(control.fadeToBlack->ActiveSelf());
    scene_.RealSeconds(0.95);
    EXPECT_EQ(Active(), "from");
    scene_.RealSeconds(0.1);
    EXPECT_EQ(Active(), c.scene);
  }
}

TEST_F(SceneChangeTest, TheWaitRunsOnGameTimeSoAStoppedGameStays) {
  auto& control = engine().CreateObject("return").AddComponent<game::GoToHall>();
  // At scale zero the five real seconds add no game time, so the one-second wait does not advance.
  // After the scale is restored, 1.1 s is enough to finish it.
  engine().SetTimeScale(0.0f);
  control.DebugClicked();
  scene_.RealSeconds(5.0);
  EXPECT_EQ(Active(), "from");
  engine().SetTimeScale(1.0f);
  scene_.RealSeconds(1.1);
  EXPECT_EQ(Active(), "3Hall");
}

// A persistent owner of a scene change, so the routine can be watched after the scene changes.
class Loader : public plat::Component {
 public:
  game::SceneChange change{*this};
};

TEST_F(SceneChangeTest, TheLoadRoutineEndsOnceTheNewSceneHasTakenOver) {
  plat::GameObject& object = engine().CreateObject("loader");
  // Without this the loader would go away with the old scene, and its routine could not be asked
  // about after the change.
  object.SetPersistent(true);
  auto& loader = object.AddComponent<Loader>();
  loader.change.loadAsync("5Map");
  EXPECT_TRUE(loader.IsRoutineRunning("loadAsync"));
  // The call only starts the routine. The scene changes during the next frame, so the caller can
  // still finish its work in the old one.
  EXPECT_EQ(Active(), "from");
  scene_.Frames(1);
  EXPECT_EQ(Active(), "5Map");
  EXPECT_FALSE(loader.IsRoutineRunning("loadAsync"));
}

TEST_F(SceneChangeTest, LoadingASceneThatDoesNotExistEndsQuietly) {
  // This loader need not be persistent: the load fails, so its scene stays and the routine can
  // still be checked.
  auto& loader = engine().CreateObject("loader").AddComponent<Loader>();
  loader.change.loadAsync("nowhere");
  scene_.Frames(3);
  EXPECT_EQ(Active(), "from");
  EXPECT_TRUE(log_.Contains("unknown scene nowhere"));
  EXPECT_FALSE(loader.IsRoutineRunning("loadAsync"));
}

}  // namespace
