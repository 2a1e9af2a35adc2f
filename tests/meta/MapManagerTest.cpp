/*
 * Checks how the map turns a chosen stage into a running scene. The fixture registers an empty
 * scene for each stage in the table, so the active scene's name alone tells which stage was
 * entered. The choice is held in PassData, the manager holds it too after a frame, and play loads
 * the matching scene one second later. The tests step that second by hand and look at the active
 * scene around it.
 */
#include <gtest/gtest.h>

#include "core/ManagersFixture.h"
#include "core/StageTable.h"
#include "meta/MapManager.h"

namespace {

using game::MapManager;
using game::PassData;

class MapManagerTest : public game_test::ManagersFixture {
 protected:
  MapManagerTest() {
    for (const game::StageInfo& stage : game::StageTable::All()) RegisterEmptyScene(std::string(stage.scene));
    engine().RegisterScene("5Map", [](plat::Engine&) {});
    engine().LoadScene("5Map");
    map_ = &engine().CreateObject("MapManager").AddComponent<MapManager>();
    map_->fadeToBlack = &engine().CreateObject("fade");
    map_->fadeToBlack->SetActive(false);
    scene_.Frames(1);
  }
  const std::string& Active() { return engine().ActiveScene(); }

  MapManager* map_ = nullptr;
};

TEST_F(MapManagerTest, ChoosingAStageAndPressingPlayLoadsItsRunSceneASecondLater) {
  for (const game::StageInfo& stage : game::StageTable::All()) {
    SCOPED_TRACE(stage.id);
    engine().LoadScene("5Map");
    // Entering a stage replaces the map scene, so each round needs a new manager. This one is
    // given no fadeToBlack, and the stage must load all the same.
    map_ = &engine().CreateObject("MapManager").AddComponent<MapManager>();
    map_->ChooseStage(stage.id);
    EXPECT_EQ(PassData::Instance->stageSelected, stage.id);
    scene_.Frames(1);
    EXPECT_EQ(map_->StageChoosed, stage.id);
    map_->GoToStageBtn();
    // 0.95 s and then 0.1 s more place the load between 0.95 s and 1.05 s after the press.
    scene_.RealSeconds(0.95);
    EXPECT_EQ(Active(), "5Map");
    scene_.RealSeconds(0.1);
    EXPECT_EQ(Active(), stage.scene);
  }
}

TEST_F(MapManagerTest, PlayWithoutAChoiceEntersTheStageAlreadyHeld) {
  PassData::Instance->stageSelected = "sonOfKrakatoa";  // e.g. from the last run
  scene_.Frames(1);
  map_->GoToStageBtn();
  EXPECT_TRUE(map_->fadeToBlack->ActiveSelf());
  scene_.RealSeconds(1.1);
  EXPECT_EQ(Active(), "6Gameplay_4SonOfKrakatoa");
}

TEST_F(MapManagerTest, AnIdThatIsNoStageDoesNothing) {
  for (const char* id : {"", "atlantis"}) {
    // The id goes in both ways: held in PassData for the play button, and passed straight to
    // GoToStage.
    PassData::Instance->stageSelected = id;
    scene_.Frames(1);
    map_->GoToStageBtn();
    map_->GoToStage(id);
  }
  scene_.RealSeconds(2.0);
  EXPECT_EQ(Active(), "5Map");
  EXPECT_FALSE(map_->fadeToBlack->ActiveSelf());
}

TEST_F(MapManagerTest, EachStagesGoToLoadsItsOwnScene) {
  const std::pair<void (MapManager::*)(), const char*> goTos[] = {
      {&MapManager::GoToPortOfSouthampton, "6Gameplay_1PortOfSouthampton"},
      {&MapManager::GoToArthurLake, "6Gameplay_2ArthurLake"},
      {&MapManager::GoToSphinxOase, "6Gameplay_3SphinxOase"},
      {&MapManager::GoToSonOfKrakatoa, "6Gameplay_4SonOfKrakatoa"},
      {&MapManager::GoToFrozenIceCube, "6Gameplay_5FrozenIceCube"},
  };
  for (const auto& [goTo, scene] : goTos) {
    engine().LoadScene("5Map");
    map_ = &engine().CreateObject("MapManager").AddComponent<MapManager>();
    (map_->*goTo)();
    scene_.RealSeconds(1.1);
    EXPECT_EQ(Active(), scene);
  }
}

}  // namespace
