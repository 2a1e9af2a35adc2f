#include <gtest/gtest.h>

#include <string>

#include "platform/device/Device.h"
#include "platform/device/ScratchFolder.h"
#include "platform/device/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "scenes/MenuScenes.h"
#include "scenes/PersistentManagers.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// A window run's hall, with the desktop's stand-ins for the phone's services: the reminder manager
// replaces its reminders at the hall's start, and what the phone would have been told goes to
// standard error; the game's log carries the game's own lines only.
TEST(WindowRunDeviceLines, GoToStandardErrorAndTheGameLogKeepsOnlyTheGamesLines) {
  testing_support::LogCapture log;
  plat::ScratchFolder folder;
  testing_support::SceneHarness scene;
  plat::Engine& engine = scene.engine();
  engine.AddSystem<plat::Device>(plat::StorageFolder(folder.Path()), plat::Settings{}, plat::DesktopBackends());
  scenes::CreatePersistentManagers(engine);
  scenes::RegisterMenuScenes(engine);
  testing::internal::CaptureStderr();
  engine.LoadScene("3Hall");
  scene.Frames(3);
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_NE(said.find("Notifications: all cancelled\n"), std::string::npos);
  EXPECT_NE(said.find("Notifications: in 5 h \"Your free coin is ready\": Open the game and get it Now!\n"),
            std::string::npos);
  ASSERT_FALSE(log.Lines().empty());
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find("Notifications"), std::string::npos) << line;
    EXPECT_EQ(line.find("(none on this device)"), std::string::npos) << line;
  }
}

}  // namespace
