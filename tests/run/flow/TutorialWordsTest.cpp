/*
 * Opens the first stage of the catalogue as a first run, once with keys and mouse and once
 * without, and checks the how-to's wording for each. A helper builds its own engine on each call,
 * loads the stage, waits for the panel and joins its lines into one string. The test then searches
 * that string for words that must or must not be there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/device/Device.h"
#include "platform/device/recording/RecordingBackends.h"
#include "platform/present/ui/Label.h"
#include "run/flow/GameplayProgression.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageCatalogue.h"
#include "scenes/stage/StageScenes.h"
#include "support/FreshFolder.h"
#include "support/SceneHarness.h"

namespace {

// The lines of the first run's how-to as the player reads them, on a phone or in a desktop window.
std::string TutorialText(bool keysAndMouse) {
  testing_support::SceneHarness scene;
  plat::Engine& engine = scene.engine();
  plat::DeviceBackends backends = plat::RecordingBackends();
  // Set while the backends are still held here: the Device takes them over by move in the next
  // statement.
  backends.keysAndMouse = keysAndMouse;
  engine.AddSystem<plat::Device>(plat::StorageFolder(testing_support::FreshFolder("tutorial")), plat::Settings{},
                                 std::move(backends));
  const std::string stage = scenes::StageCatalogue().front().scene;
  scenes::PrepareSceneStart(engine, stage);
  scenes::RegisterStageScenes(engine);
  scene.Frames(1);
  game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = true;
  engine.LoadScene(stage);
  scene.RealSeconds(3.1);  // the how-to opens three seconds into the first run
  const plat::GameObject* cover = engine.FindWithTag("gprog")->GetComponent<game::GameplayProgression>()->TutorialPanel.Get();
  // ADD_FAILURE is used because ASSERT macros need a function that returns void. The empty text
  // then fails the caller's searches for expected words too.
  if (!cover || !cover->ActiveSelf()) {
    ADD_FAILURE() << "the how-to did not open";
    return {};
  }
  std::string text;
  for (const plat::GameObject* line : cover->FindChild("panel")->Children()) {
    // The newline keeps the end of one line and the start of the next from forming a word that
    // neither contains.
    if (line->Name() == "line") text += line->GetComponent<plat::Label>()->text + "\n";
  }
  return text;
}

TEST(TutorialWords, ADesktopWindowNamesTheMouseAndTheKeysBesideTouch) {
  const std::string desktop = TutorialText(true);
  for (const char* words : {"mouse", "finger", "Up", "press 1 or 2", "space"}) {
    EXPECT_THAT(desktop, testing::HasSubstr(words));
  }
  const std::string phone = TutorialText(false);
  EXPECT_THAT(phone, testing::HasSubstr("Hold to swim up, let go to sink"));
  for (const char* words : {"mouse", "space", "press"}) EXPECT_THAT(phone, testing::Not(testing::HasSubstr(words)));
}

}  // namespace
