#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/save/SaveFile.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "scenes/PersistentManagers.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace game_test {

// An engine on the null backend with the persistent managers made as the start-up scene makes them.
// The save file lives in the engine's scratch folder and goes with it.
class ManagersFixture : public testing::Test {
 protected:
  ManagersFixture() { scenes::CreatePersistentManagers(engine()); }

  plat::Engine& engine() { return scene_.engine(); }
  ::SaveData& Record() { return *game::GlobalManager::Instance->DATA->SaveData(); }
  std::filesystem::path SaveFilePath() { return engine().System<plat::Device>().storage().Path() / "tolvo.games"; }
  // The record in the file once the writes asked for so far are done; none when there is no file.
  std::optional<::SaveData> FileRecord() {
    if (game::GlobalManager::Instance != nullptr) game::GlobalManager::Instance->DATA->WaitForWrites();
    return SaveFile(SaveFilePath()).Read().data;
  }

  // Registers a scene that holds one named object, for scenes a test only needs to reach.
  void RegisterEmptyScene(const std::string& name) {
    engine().RegisterScene(name, [name](plat::Engine& e) { e.CreateObject(name + " content"); });
  }

  testing_support::LogCapture log_;  // first made, last gone: it sees the engine's last lines
  testing_support::SceneHarness scene_;
};

}  // namespace game_test
