// The settings panel's ghost switch, pressed in the real hall: kept in the preferences beside the
// save (never in the save record) and read again by a new launch.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/GhostSwitch.h"
#include "meta/panels/MenuSceneFixture.h"
#include "platform/device/Preferences.h"
#include "platform/present/ui/Image.h"

namespace {

class GhostSettingsTest : public game_test::MenuSceneFixture {
 protected:
  void OpenSettings() {
    StartIn("3Hall");
    Press("settingsButton");
  }
  const plat::StorageFolder& Folder() { return engine().System<plat::Device>().storage(); }
  std::string Icon() { return Find("GhostBtn").FindChild("icon")->GetComponent<plat::Image>()->picture; }
  std::string SaveBytes() {
    std::ifstream file(SaveFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(GhostSettingsTest, TheSwitchIsOnUntilTurnedOffAndItsChoiceSurvivesANewLaunch) {
  OpenSettings();
  EXPECT_TRUE(game::GhostSwitch::On(Folder()));
  EXPECT_EQ(Icon(), "art/ui/icon_ghost");
  const std::string save = SaveBytes();

  Press("GhostBtn");
  EXPECT_EQ(Icon(), "art/ui/icon_ghost_off");
  EXPECT_EQ(plat::Preferences::Load(Folder()).switches.at("ghost"), false);
  EXPECT_EQ(SaveBytes(), save);

  RelaunchIn("3Hall");
  Press("settingsButton");
  EXPECT_EQ(Icon(), "art/ui/icon_ghost_off");
  Press("GhostBtn");
  EXPECT_EQ(Icon(), "art/ui/icon_ghost");
  EXPECT_TRUE(game::GhostSwitch::On(Folder()));
}

// The ghost's switch and the sound's keep each other's choices in the one file.
TEST_F(GhostSettingsTest, TheSoundSwitchesAndTheGhostSwitchKeepEachOthersChoices) {
  OpenSettings();
  Press("GhostBtn");
  Press("MusicBtn");
  const plat::Preferences kept = plat::Preferences::Load(Folder());
  EXPECT_FLOAT_EQ(kept.musicVolume, 0.0f);
  EXPECT_EQ(kept.switches.at("ghost"), false);
}

}  // namespace
