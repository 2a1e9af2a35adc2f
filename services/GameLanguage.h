#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Engine;
}

namespace game {

// A language the game speaks: its code (a catalogue's name, assets/i18n/CODE.mo) and its name
// as it calls itself, which no catalogue translates.
struct Language {
  const char* code;
  const char* name;
};

// The languages of the game and the choice among them: English (the texts as the code holds them),
// Spanish, Brazilian Portuguese, French and German. Only what a player reads changes with it; the
// log, the save, the tags and the scene names stay English.
class GameLanguage {
 public:
  static std::span<const Language> All();
  // The row of `code`, or nothing for a code the game does not speak.
  static const Language* Find(std::string_view code);
  // The first language of the device's list ("de_DE.UTF-8", "pt-BR", "fr") that the game speaks,
  // by language (any Portuguese is Brazilian); English when none is.
  static std::string FromDevice(const std::vector<std::string>& device);
  // The language after `code` in the settings panel's round.
  static std::string Next(std::string_view code);

  // At a start: the player's choice kept in the preferences, or else the device's language.
  static void ShowAtStart(plat::Engine& engine, const std::optional<std::string>& chosen,
                          const std::vector<std::string>& device);
  // Shows every text in `code` from the next frame drawn; false (and English) when its catalogue
  // cannot be read. "pseudo" is the tests' language, which marks every text it knows.
  static bool Show(plat::Engine& engine, const std::string& code);
};

}  // namespace game
