#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ManagersFixture.h"
#include "platform/device/recording/RecordingScreenSleep.h"

namespace {

using game::GlobalManager;
using game::PassData;

class PersistentManagersTest : public game_test::ManagersFixture {};

// The objects without a tag, by name: the persistent ones are the two managers and the notice strip
// (with its line of text) that tells when progress is not kept, one of each.
std::vector<std::string> UntaggedObjects(const plat::Engine& engine) {
  std::vector<std::string> names;
  for (const plat::GameObject* object : engine.FindAllWithTag("")) names.push_back(object->Name());
  std::sort(names.begin(), names.end());
  return names;
}

const std::vector<std::string> kPersistentObjects{"GlobalManager", "PassData", "saveNotice", "saveNoticeText"};

TEST_F(PersistentManagersTest, TheFirstCopiesAreLiveAndSurviveSceneChanges) {
  RegisterEmptyScene("3Hall");
  // Both addresses are taken before the scene change, so the later comparison shows that the same
  // objects are still live and not new ones made in their place.
  GlobalManager* global = GlobalManager::Instance;
  PassData* pass = PassData::Instance;
  ASSERT_NE(global, nullptr);
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(global->DATA, nullptr);
  engine().LoadScene("3Hall");
  scene_.Frames(2);
  EXPECT_EQ(GlobalManager::Instance, global);
  EXPECT_EQ(PassData::Instance, pass);
  EXPECT_NE(engine().FindByName("GlobalManager"), nullptr);
  EXPECT_NE(engine().FindByName("PassData"), nullptr);
}

TEST_F(PersistentManagersTest, TheScreenIsKeptAwake) {
  auto& sleep = dynamic_cast<plat::RecordingScreenSleep&>(engine().System<plat::Device>().screenSleep());
  // Comparing the whole list also fixes the number of requests: one NeverSleep, with no repeat and
  // no later return to the system setting.
  EXPECT_EQ(sleep.requests, std::vector<plat::SleepTimeout>{plat::SleepTimeout::NeverSleep});
}

TEST_F(PersistentManagersTest, ASecondCopyRemovesItselfAndTheFirstKeepsItsData) {
  scene_.Frames(1);
  PassData* pass = PassData::Instance;
  GlobalManager* global = GlobalManager::Instance;
  pass->stageSelected = "sphinxOase";
  pass->fishSelected = "fango";
  Record().CoinAmount = 777;

  // A scene that brings its own copies, loaded as the start-up scene would be loaded again.
  engine().RegisterScene("again", [](plat::Engine& e) { scenes::CreatePersistentManagers(e); });
  engine().LoadScene("again");
  scene_.Frames(2);

  EXPECT_EQ(PassData::Instance, pass);
  EXPECT_EQ(GlobalManager::Instance, global);
  EXPECT_EQ(UntaggedObjects(engine()), kPersistentObjects);  // only the live copies are left
  EXPECT_EQ(pass->stageSelected, "sphinxOase");
  EXPECT_EQ(pass->fishSelected, "fango");
  EXPECT_EQ(Record().CoinAmount, 777);
}

TEST_F(PersistentManagersTest, TheChoicesAreCopiedFromTheSaveRecordBeforeTheFirstFrame) {
  Record().fishSelected = "origamiFish";
  Record().gun1Selected = "gun3";
  // An empty choice is copied as it is: no default gun takes its place.
  Record().gun2Selected = "";
  scene_.Frames(1);
  EXPECT_EQ(PassData::Instance->fishSelected, "origamiFish");
  EXPECT_EQ(PassData::Instance->gun1Selected, "gun3");
  EXPECT_EQ(PassData::Instance->gun2Selected, "");
  EXPECT_EQ(PassData::Instance->stageSelected, "");
}

TEST_F(PersistentManagersTest, TheChoicesSurviveARunAndTheWayBack) {
  for (const char* name : {"3Hall", "5Map", "6Gameplay_2ArthurLake"}) RegisterEmptyScene(name);
  scene_.Frames(1);
  PassData& pass = *PassData::Instance;
  pass.setStage("arthurLake");
  pass.setFish("bluetang");
  pass.setGun1("gun4");
  pass.setGun2("gun2");
  // The way back visits the same scenes in reverse order, with three frames in each, so a manager
  // that reset its choices on a scene's start or update would be caught.
  for (const char* name : {"6Gameplay_2ArthurLake", "5Map", "3Hall"}) {
    engine().LoadScene(name);
    scene_.Frames(3);
  }
  EXPECT_EQ(pass.getStage(), "arthurLake");
  EXPECT_EQ(pass.getSelectedFish(), "bluetang");
  EXPECT_EQ(pass.getGun1(), "gun4");
  EXPECT_EQ(pass.getGun2(), "gun2");
}

TEST(PersistentManagersLifetimeTest, TheLiveCopiesAreForgottenWhenTheyGo) {
  {
    // The harness lives only inside this block. Leaving it destroys the engine with its managers,
    // and both Instance pointers must then be null, or the next test would start with dangling
    // ones.
    testing_support::SceneHarness scene;
    scenes::CreatePersistentManagers(scene.engine());
    EXPECT_NE(GlobalManager::Instance, nullptr);
  }
  EXPECT_EQ(GlobalManager::Instance, nullptr);
  EXPECT_EQ(PassData::Instance, nullptr);
}

TEST(PersistentManagersLifetimeTest, ASceneStartedAloneHasItsStageChosen) {
  testing_support::SceneHarness scene;
  scenes::PrepareSceneStart(scene.engine(), "6Gameplay_4SonOfKrakatoa");
  EXPECT_EQ(PassData::Instance->stageSelected, "sonOfKrakatoa");
  scenes::PrepareSceneStart(scene.engine(), "5Map");  // the managers are there already: kept as they are
  scene.Frames(1);
  EXPECT_EQ(PassData::Instance->stageSelected, "sonOfKrakatoa");
  EXPECT_EQ(UntaggedObjects(scene.engine()), kPersistentObjects);
}

// A run started alone builds its fish and guns from the choices, so they must be there before the
// run scene is built, not only after the first frame.
TEST(PersistentManagersLifetimeTest, ARunStartedAloneHasTheSavedChoicesBeforeItIsBuilt) {
  testing_support::SceneHarness scene;
  ::SaveData saved;
  saved.fishSelected = "fango";
  saved.gun1Selected = "gun4";
  // The save has to be on disk before PrepareSceneStart, which makes the managers that read it. No
  // frame is run afterwards, so the choices checked below were already in place when the call
  // returned.
  ASSERT_TRUE(SaveFile(scene.engine().System<plat::Device>().storage().Path() / "tolvo.games").Write(saved));
  scenes::PrepareSceneStart(scene.engine(), "6Gameplay_1PortOfSouthampton");
  EXPECT_EQ(PassData::Instance->fishSelected, "fango");
  EXPECT_EQ(PassData::Instance->gun1Selected, "gun4");
}

}  // namespace
