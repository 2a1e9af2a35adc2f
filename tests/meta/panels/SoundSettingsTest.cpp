/*
 * Presses the music and sound switches of the settings panel and follows each press to the audio
 * device, the control's icon and the preferences in storage. One test also compares the save file
 * byte for byte to show that the switches leave it alone. The fixture's constructor has already
 * opened the panel, so a test can press a switch at once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "meta/panels/MenuSceneFixture.h"
#include "platform/device/Preferences.h"
#include "platform/present/ui/Image.h"

namespace {

class SoundSettingsTest : public game_test::MenuSceneFixture {
 protected:
  SoundSettingsTest() {
    StartIn("3Hall");
    Press("settingsButton");
  }
  plat::AudioDevice& Audio() { return engine().System<plat::AudioDevice>(); }
  // Loads from storage on each call, so a check sees what a press has written and not a value held
  // in memory.
  plat::Preferences Kept() { return plat::Preferences::Load(engine().System<plat::Device>().storage()); }
  std::string IconOf(const std::string& control) {
    return Find(control).FindChild("icon")->GetComponent<plat::Image>()->picture;
  }
  std::string SaveBytes() {
    std::ifstream file(SaveFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(SoundSettingsTest, EachSwitchIsHeardAtOnceShownAndKeptOutsideTheSaveRecord) {
  const std::string save = SaveBytes();
  Press("MusicBtn");
  EXPECT_FLOAT_EQ(Audio().MusicLevel(), 0.0f);
  EXPECT_FLOAT_EQ(Audio().EffectsLevel(), 1.0f);
  EXPECT_EQ(IconOf("MusicBtn"), "art/ui/icon_music_off");
  EXPECT_FLOAT_EQ(Kept().musicVolume, 0.0f);

  Press("SoundBtn");
  EXPECT_FLOAT_EQ(Audio().EffectsLevel(), 0.0f);
  EXPECT_EQ(IconOf("SoundBtn"), "art/ui/icon_sound_off");
  EXPECT_FLOAT_EQ(Kept().effectsVolume, 0.0f);

  Press("MusicBtn");
  EXPECT_FLOAT_EQ(Audio().MusicLevel(), 1.0f);
  EXPECT_EQ(IconOf("MusicBtn"), "art/ui/icon_music");
  EXPECT_FLOAT_EQ(Kept().musicVolume, 1.0f);
  EXPECT_EQ(SaveBytes(), save);
}

TEST_F(SoundSettingsTest, TheNextHallShowsTheLevelsTheGameStartedWith) {
  Audio().SetLevels(0.0f, 1.0f);  // as the runner sets them from the kept preferences
  // The constructor opened its panel at the earlier levels, so the hall is started again after the
  // levels change.
  StartIn("3Hall");
  Press("settingsButton");
  EXPECT_EQ(IconOf("MusicBtn"), "art/ui/icon_music_off");
  EXPECT_EQ(IconOf("SoundBtn"), "art/ui/icon_sound_on");
}

TEST_F(SoundSettingsTest, ASwitchMendsADamagedPreferencesFileAndKeepsTheWindowsPlace) {
  const auto file = *engine().System<plat::Device>().storage().FilePath("preferences.json");
  // The text breaks off inside a key, so it is not valid JSON. The temporary stream closes at the
  // end of the statement, which puts the text on disk before the press.
  std::ofstream(file) << "{\"window\": {\"x\": 1, \"y\": 2, \"width\": 900, \"height\": 500, \"fullScreen\": true}, \"music";
  Press("SoundBtn");
  EXPECT_FLOAT_EQ(Kept().effectsVolume, 0.0f);

  std::ofstream(file) << "{\"window\": {\"x\": 1, \"y\": 2, \"width\": 900, \"height\": 500, \"fullScreen\": true}}";
  // The first press left the effects at 0, so this one turns them back to 1, although the
  // rewritten file names no volume.
  Press("SoundBtn");
  const plat::Preferences kept = Kept();
  EXPECT_FLOAT_EQ(kept.effectsVolume, 1.0f);
  ASSERT_TRUE(kept.window.has_value());
  EXPECT_EQ(kept.window->width, 900);
  EXPECT_TRUE(kept.window->fullScreen);
}

}  // namespace
