#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StageTable.h"
#include "meta/panels/MenuSceneFixture.h"

namespace {

class MapSceneTest : public game_test::MenuSceneFixture {
 protected:
  MapSceneTest() {
    for (const game::StageInfo& stage : game::StageTable::All()) RegisterEmptyScene(std::string(stage.scene));
  }
  // A press and release on each of the named controls of the stage's locked view, all heard in
  // the next frame.
  void PressInOneFrame(const std::string& stage, const std::vector<std::string>& controls) {
    auto& ui = engine().System<plat::UiSystem>();
    for (const std::string& name : controls) {
      const auto rect = ui.PixelRectOf(*Find(stage + "Locked").FindChild(name), ui.ScreenOf({1280.0f, 720.0f}));
      ASSERT_TRUE(rect.has_value()) << name;
      engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
      engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    }
    scene_.Frames(1);
  }
};

// However many presses on a locked stage's prices one frame hears, the stage is sold once, at the
// price of the first press, and the save holds the one payment.
TEST_F(MapSceneTest, AStageIsSoldOnceForAnyPressesInOneFrame) {
  struct Case {
    std::vector<std::string> presses;
    int coinsLeft;
    int ducksLeft;
  };
  const Case cases[] = {
      {{"buyWithCoins", "buyWithDucks"}, 7500, 500},
      {{"buyWithDucks", "buyWithCoins"}, 10000, 350},
      {{"buyWithCoins", "buyWithCoins"}, 7500, 500},
      {{"buyWithDucks", "buyWithDucks", "buyWithCoins"}, 10000, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses.front() + " then " + c.presses.back());
    Record().CoinAmount = 10000;
    Record().DuckAmount = 500;
    Record().arthurLake_unlocked = false;
    StartIn("5Map");
    PressInOneFrame("arthurLake", c.presses);
    Seconds(1.0);
    EXPECT_TRUE(FileRecord()->arthurLake_unlocked);
    EXPECT_EQ(FileRecord()->CoinAmount, c.coinsLeft);
    EXPECT_EQ(FileRecord()->DuckAmount, c.ducksLeft);
    EXPECT_FALSE(Shown("arthurLakeLocked"));
  }
}

// The map waits one second of game time after PLAY before it loads the stage: at half speed that
// is two seconds of real time, at double speed half a second.
TEST_F(MapSceneTest, PlayLoadsTheStageAfterOneSecondOfGameTime) {
  struct Case {
    float timeScale;
    double realSecondsToWait;
  };
  for (const Case c : {Case{0.5f, 2.0}, Case{2.0f, 0.5}, Case{1.0f, 1.0}}) {
    SCOPED_TRACE(c.timeScale);
    engine().SetTimeScale(1.0f);
    StartIn("5Map");
    game::PassData::Instance->stageSelected = "portOfSouthampton";
    Seconds(0.1);
    engine().SetTimeScale(c.timeScale);
    Press("playButton");
    Seconds(c.realSecondsToWait - 0.1);
    EXPECT_EQ(Active(), "5Map");
    Seconds(0.2);
    EXPECT_EQ(Active(), "6Gameplay_1PortOfSouthampton");
  }
}

}  // namespace
