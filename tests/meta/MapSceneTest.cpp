#include <gtest/gtest.h>

#include <string>

#include "core/StageTable.h"
#include "meta/panels/MenuSceneFixture.h"

namespace {

class MapSceneTest : public game_test::MenuSceneFixture {
 protected:
  MapSceneTest() {
    for (const game::StageInfo& stage : game::StageTable::All()) RegisterEmptyScene(std::string(stage.scene));
  }
};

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
