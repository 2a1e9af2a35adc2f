/*
 * Presses the hall's language control through pushed input events and checks three things against
 * each other: the text drawn, the catalogue's language and the preference in storage. The canvas
 * is a recorder owned by the renderer, and a frame's lines are gathered afresh for each look. The
 * tests go from a press to one frame to its lines, and a simulated restart picks the language
 * again from the stored choice and the device's list. Kept() loads from storage at each call, so
 * it sees what was really written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "meta/panels/MenuSceneFixture.h"
#include "platform/device/Preferences.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/text/TextCatalogue.h"
#include "services/GameLanguage.h"
#include "support/TextRecorder.h"

namespace {

// The settings panel's language control in the real hall, pressed as a finger would, with what
// each frame draws read back.
class LanguageSwitch : public game_test::MenuSceneFixture {
 protected:
  LanguageSwitch() {
    auto recorder = std::make_unique<testing_support::TextRecorder>();
    // The pointer is taken before the move below gives the recorder to the renderer; taken
    // afterwards it would be null.
    drawn_ = recorder.get();
    engine().input().Push({.type = plat::InputEvent::Type::Resized, .width = 1280, .height = 720});
    engine().System<plat::Renderer>().SetCanvas(std::move(recorder));
  }

  // The lines of text the next frame draws.
  std::set<std::string> NextFrame() {
    // Lines recorded by earlier frames have to go first, or texts in the language just left would
    // still count as shown.
    drawn_->Forget();
    scene_.Frames(1);
    return drawn_->Lines();
  }
  void OpenSettings() {
    Press("settingsButton");
    Seconds(1.0);
  }
  const plat::TextCatalogue& Catalogue() { return engine().System<plat::TextCatalogue>(); }
  plat::Preferences Kept() { return plat::Preferences::Load(engine().System<plat::Device>().storage()); }
  std::string SaveBytes() {
    std::ifstream file(SaveFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // A new start of the game on this machine, whose device asks for `device`: it begins in English
  // and speaks what the start-up takes from the preferences and the device.
  void Restart(const std::vector<std::string>& device) {
    // Puts aside the language of the run before, so that what the catalogue speaks next is the
    // work of the start-up alone.
    engine().System<plat::TextCatalogue>().Use(plat::TextCatalogue::kEnglish, {});
    game::GameLanguage::ShowAtStart(engine(), Kept().language, device);
    RelaunchIn("3Hall");
  }

  testing_support::TextRecorder* drawn_ = nullptr;
};

bool Marked(const std::string& line) { return line.starts_with("«"); }

TEST_F(LanguageSwitch, ThePressChangesEveryShownTextAtOnceAndTheChoiceIsKeptOutsideTheSave) {
  ASSERT_TRUE(game::GameLanguage::Show(engine(), "pseudo"));  // every text of the catalogue marked
  StartIn("3Hall");
  OpenSettings();
  const std::string save = SaveBytes();
  const std::set<std::string> marked = NextFrame();
  for (const char* line : {"«Settings»", "«Music»", "«Tutorial»", "«Trophies»", "«PLAY»"}) EXPECT_TRUE(marked.contains(line)) << line;

  // From the pseudo-language the first press gives English and the second Spanish.
  Press("languageButton");
  const std::set<std::string> english = NextFrame();
  for (const char* line : {"English", "Settings", "Music", "Tutorial", "Trophies", "PLAY"}) EXPECT_TRUE(english.contains(line)) << line;
  EXPECT_TRUE(std::none_of(english.begin(), english.end(), Marked)) << "the panel and the hall behind it switch in one frame";
  EXPECT_EQ(Kept().language, "en");

  Press("languageButton");
  const std::set<std::string> spanish = NextFrame();
  EXPECT_EQ(Catalogue().Language(), "es");
  EXPECT_TRUE(spanish.contains("Español"));
  // The expected texts come from the catalogue itself, so a reworded translation does not break
  // the test.
  for (const char* text : {"Settings", "Music", "Trophies"}) EXPECT_TRUE(spanish.contains(std::string(Catalogue().Translate(text)))) << text;
  EXPECT_EQ(Kept().language, "es");
  EXPECT_EQ(SaveBytes(), save) << "the language is this machine's choice, not the save's";
}

TEST_F(LanguageSwitch, TheChoiceOutlivesARestartWhateverTheDeviceAsksFor) {
  StartIn("3Hall");
  OpenSettings();
  for (int press = 0; press < 3; ++press) Press("languageButton");  // Español, Português (Brasil), Français
  ASSERT_EQ(Kept().language, "fr");

  Restart({"de_DE.UTF-8"});
  EXPECT_EQ(Catalogue().Language(), "fr");
  OpenSettings();
  EXPECT_TRUE(NextFrame().contains("Français"));
}

TEST_F(LanguageSwitch, UntilThePlayerChoosesEachStartSpeaksTheDevicesLanguage) {
  // The first entry decides: de_DE.UTF-8 gives de, although English stands second.
  Restart({"de_DE.UTF-8", "en_US.UTF-8"});
  EXPECT_EQ(Catalogue().Language(), "de");
  OpenSettings();
  EXPECT_TRUE(NextFrame().contains("Deutsch"));
  Restart({"pt-BR"});
  EXPECT_EQ(Catalogue().Language(), "pt_BR");
  // A request for Japanese falls back to English.
  Restart({"ja_JP.UTF-8"});
  EXPECT_EQ(Catalogue().Language(), "en");
  EXPECT_FALSE(Kept().language.has_value()) << "nothing is written until the player chooses";
}

}  // namespace
