#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SaveNotice.h"
#include "core/save/SaveFile.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Image.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

namespace fs = std::filesystem;

// The persistent managers of a game, with the notice strip over every scene.
class SaveNoticeTest : public testing::Test {
 protected:
  void Start() {
    scenes::RegisterScenes(harness_.engine());
    scenes::CreatePersistentManagers(harness_.engine());
    harness_.Frames(2);
  }
  fs::path SavePath() { return harness_.engine().System<plat::Device>().storage().Path() / SaveFile::kFileName; }
  // True while the strip is drawn; false once it is not, or gone.
  bool NoticeShown() {
    const plat::GameObject* notice = harness_.engine().FindByName("saveNotice");
    return notice != nullptr && notice->GetComponent<plat::Image>()->Enabled();
  }
  GameDataManager& Data() { return *game::GlobalManager::Instance->DATA; }

  testing_support::LogCapture log_;
  testing_support::SceneHarness harness_;
};

TEST_F(SaveNoticeTest, IsNotDrawnWhileTheGameIsSaved) {
  Start();
  EXPECT_FALSE(Data().SavingStopped());
  EXPECT_FALSE(NoticeShown());
}

TEST_F(SaveNoticeTest, ShowsFromTheStartWhenTheSaveCannotBeUsed) {
  fs::create_directories(SavePath());  // a folder where the save should be
  Start();
  EXPECT_TRUE(NoticeShown());
  harness_.Frames(60 * static_cast<int>(game::SaveNotice::kShownSeconds) + 2);
  EXPECT_FALSE(NoticeShown());
}

// The player moved the folder aside and put a backup in its place: the game writes nothing over
// the backup, and the player sees that this game is no longer saved.
TEST_F(SaveNoticeTest, ShowsFromTheMomentTheSaveIsReplacedUnderTheGame) {
  Start();
  SaveData backup;
  backup.CoinAmount = 999;
  ASSERT_TRUE(SaveFile(SavePath()).Write(backup));
  Data().SaveGameData(false);
  harness_.Frames(1);
  Data().WaitForWrites();
  harness_.Frames(1);
  EXPECT_TRUE(Data().SavingStopped());
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(SaveFile(SavePath()).Read().data.value_or(SaveData{}).CoinAmount, 999);
}

}  // namespace
