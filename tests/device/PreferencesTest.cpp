/*
 * Checks that preferences survive a save and a load, and that a missing or damaged file falls back
 * to defaults. Tests either save a Preferences object or write raw text under its file name, then
 * load from the same scratch folder and compare. Damage is mostly contained: a bad value costs
 * only its own setting, while text that can't be parsed, isn't an object or is too large costs
 * them all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/device/Preferences.h"
#include "platform/device/ScratchFolder.h"
#include "platform/device/StorageFolder.h"
#include "support/CaseNames.h"
#include "support/LogCapture.h"

namespace {

using plat::Preferences;
using plat::WindowPlace;

// Gives a test its own empty preferences folder and a capture of what is logged.
class PreferencesTest : public testing::Test {
 protected:
  // Puts raw text where Load looks for it, bypassing Save so that it may be malformed. The stream
  // is a temporary, so the file is flushed and closed before Write returns.
  void Write(const std::string& text) {
    std::ofstream(*folder_.FilePath(Preferences::kFileName), std::ios::binary) << text;
  }

  testing_support::LogCapture log_;
  plat::ScratchFolder scratch_;
  // Must stay below scratch_: members are built in order of declaration, and this one takes its
  // path from that one.
  plat::StorageFolder folder_{scratch_.Path()};
};

TEST_F(PreferencesTest, WhatIsSavedComesBackAndTheSaveFileIsNotTouched) {
  Preferences chosen;
  // The values differ from the defaults, so a setting that was not stored can't pass unnoticed. A
  // volume of 0 must come back as 0, not count as unset, and the window's negative x must keep its
  // sign.
  chosen.musicVolume = 0.0f;
  chosen.effectsVolume = 0.5f;
  chosen.window = WindowPlace{-40, 30, 1024, 600, true};
  chosen.language = "pt_BR";
  chosen.switches = {{"ghost", false}, {"other", true}};
  ASSERT_TRUE(chosen.Save(folder_));

  const Preferences read = Preferences::Load(folder_);
  EXPECT_FLOAT_EQ(read.musicVolume, 0.0f);
  EXPECT_FLOAT_EQ(read.effectsVolume, 0.5f);
  EXPECT_EQ(read.window, chosen.window);
  EXPECT_EQ(read.language, "pt_BR");
  EXPECT_EQ(read.switches, chosen.switches);
  EXPECT_FALSE(folder_.Exists("tolvo.games"));
  // No file under the ".new" name may be left behind by a finished save.
  EXPECT_FALSE(folder_.Exists("preferences.json.new"));
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(PreferencesTest, NoFileMeansFullSoundAndNoKnownWindowQuietly) {
  const Preferences read = Preferences::Load(folder_);
  EXPECT_FLOAT_EQ(read.musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(read.effectsVolume, 1.0f);
  EXPECT_FALSE(read.window.has_value());
  EXPECT_FALSE(read.language.has_value()) << "the device's language until the player chooses one";
  // A missing file is no error, so nothing is logged.
  EXPECT_TRUE(log_.Lines().empty());
}

// A switch of the wrong kind is left out, so its owner's default holds; the others are kept.
TEST_F(PreferencesTest, ASwitchThatIsNotTrueOrFalseIsLeftOutAndTheOthersKept) {
  // The number 1 and the text "yes" are not read as true, and a nested object doesn't add its
  // inner "a" as a switch.
  Write(R"({"switches": {"ghost": false, "loud": 1, "tune": "yes", "deep": {"a": true}, "on": true}})");
  EXPECT_EQ(Preferences::Load(folder_).switches, (std::map<std::string, bool, std::less<>>{{"ghost", false}, {"on", true}}));
  // A list has no names to file its values under, so no switch is read from it.
  Write(R"({"switches": [true]})");
  EXPECT_TRUE(Preferences::Load(folder_).switches.empty());
}

// One file text and what Load must make of it; 1.0 is the default of both volumes.
struct Damaged {
  const char* name;
  std::string text;
  float music;    // what is read back
  float effects;
  bool window;    // the window's place survives
  // Last and defaulted, so that rows expecting no language can leave it out.
  const char* language = nullptr;  // the kept language read back; null: none
};

class DamagedPreferences : public PreferencesTest, public testing::WithParamInterface<Damaged> {};

TEST_P(DamagedPreferences, GiveTheDefaultsForWhatTheyDamage) {
  Write(GetParam().text);
  const Preferences read = Preferences::Load(folder_);
  EXPECT_FLOAT_EQ(read.musicVolume, GetParam().music);
  EXPECT_FLOAT_EQ(read.effectsVolume, GetParam().effects);
  EXPECT_EQ(read.window.has_value(), GetParam().window);
  // The null pointer is turned into an empty optional first, as a std::string must not be built
  // from null.
  EXPECT_EQ(read.language, GetParam().language != nullptr ? std::optional<std::string>(GetParam().language) : std::nullopt);
}

// A complete, valid window entry, to show that a window outlives an unusual value beside it.
const std::string kWindow = R"("window": {"x": 5, "y": 6, "width": 800, "height": 600, "fullScreen": false})";

// Values out of range are not clamped: volumes 7 and -1 both read as 1.0, where clamping would
// make the second 0. A window is kept whole or not at all, so one missing or wrong field drops it,
// while the musicVolume of 0 beside it still holds. In the truncated text even the complete 0.2 is
// lost, because the text as a whole doesn't parse.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPreferences,
    testing::Values(Damaged{"Empty", "", 1.0f, 1.0f, false}, Damaged{"Truncated", "{\"musicVolume\": 0.2,", 1.0f, 1.0f, false},
                    Damaged{"Garbage", "\x01\xff garbage", 1.0f, 1.0f, false}, Damaged{"NotAnObject", "[0, 0]", 1.0f, 1.0f, false},
                    Damaged{"VolumeNotANumber", R"({"musicVolume": "loud", "effectsVolume": 0.25})", 1.0f, 0.25f, false},
                    Damaged{"VolumesOutOfRange", R"({"musicVolume": 7, "effectsVolume": -1})", 1.0f, 1.0f, false},
                    Damaged{"WindowWithoutHeight", R"({"musicVolume": 0, "window": {"x": 5, "y": 6, "width": 800}})", 0.0f, 1.0f, false},
                    Damaged{"WindowTooNarrow", R"({"window": {"x": 5, "y": 6, "width": 20, "height": 600, "fullScreen": false}})", 1.0f, 1.0f, false},
                    Damaged{"FullScreenNotABoolean", R"({"window": {"x": 5, "y": 6, "width": 800, "height": 600, "fullScreen": 1}})", 1.0f, 1.0f, false},
                    Damaged{"WindowAtAFraction", R"({"window": {"x": 5.5, "y": 6, "width": 800, "height": 600, "fullScreen": false}})", 1.0f, 1.0f, false},
                    Damaged{"EffectsOffWithAWindow", "{\"effectsVolume\": 0, " + kWindow + "}", 1.0f, 0.0f, true},
                    Damaged{"LanguageNotAText", R"({"musicVolume": 0, "language": 7})", 0.0f, 1.0f, false},
                    Damaged{"LanguageEmpty", R"({"language": ""})", 1.0f, 1.0f, false},
                    Damaged{"LanguageTooLong", R"({"language": "deutsch-deutsch-deutsch"})", 1.0f, 1.0f, false},
                    Damaged{"LanguageBesideABadVolume", R"({"musicVolume": "loud", "language": "fr"})", 1.0f, 1.0f, false, "fr"},
                    // Fine JSON, but larger than any preferences: damaged as a whole.
                    Damaged{"LargerThanAny", "{\"musicVolume\": 0, \"pad\": \"" + std::string(Preferences::kMostBytes, ' ') + "\"}",
                            1.0f, 1.0f, false}),
    testing_support::ByCaseName);

}  // namespace
