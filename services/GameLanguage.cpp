/*
 * Picks one of five languages and hands its texts to the engine's text catalogue. The table of
 * codes drives lookup, cycling and device matching, and its order is the order of the settings
 * round. At a start the saved choice or the device list is reduced to a code, and Show loads the
 * compiled catalogue for it. English has no file and is the fallback whenever a load fails.
 */
#include "services/GameLanguage.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/device/AssetFolder.h"
#include "platform/device/AtomicFile.h"
#include "platform/engine/Engine.h"
#include "platform/present/text/CompiledCatalogue.h"
#include "platform/present/text/TextCatalogue.h"

namespace game {
namespace {

constexpr std::array<Language, 5> kLanguages = {{
    {"en", "English"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"fr", "Français"},
    {"de", "Deutsch"},
}};

constexpr const char* kPseudo = "pseudo";
// Catalogue files are read with a cap of 4 MiB (4 << 20 bytes).
constexpr std::size_t kLargestCatalogue = std::size_t{4} << 20;

// "de_DE.UTF-8" -> "de", "pt-BR" -> "pt".
std::string_view LanguagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_-.@")); }

}  // namespace

std::span<const Language> GameLanguage::All() { return kLanguages; }

const Language* GameLanguage::Find(std::string_view code) {
  const auto found = std::find_if(kLanguages.begin(), kLanguages.end(), [code](const Language& l) { return l.code == code; });
  return found != kLanguages.end() ? &*found : nullptr;
}

std::string GameLanguage::FromDevice(const std::vector<std::string>& device) {
  for (const std::string& locale : device) {
    const std::string_view language = LanguagePart(locale);
    for (const Language& spoken : kLanguages) {
      // Both sides are cut to the bare language, so "pt-PT" matches the row "pt_BR", and the full
      // code of the row is returned.
      if (LanguagePart(spoken.code) == language) return spoken.code;
    }
  }
  return plat::TextCatalogue::kEnglish;
}

std::string GameLanguage::Next(std::string_view code) {
  const auto at = std::find_if(kLanguages.begin(), kLanguages.end(), [code](const Language& l) { return l.code == code; });
  // Wraps from the last row to the first; a code outside the table also leads to the first.
  return at == kLanguages.end() || at + 1 == kLanguages.end() ? kLanguages.front().code : (at + 1)->code;
}

void GameLanguage::ShowAtStart(plat::Engine& engine, const std::optional<std::string>& chosen,
                               const std::vector<std::string>& device) {
  // A saved code that has no row counts as no choice at all.
  Show(engine, chosen && Find(*chosen) != nullptr ? *chosen : FromDevice(device));
}

bool GameLanguage::Show(plat::Engine& engine, const std::string& code) {
  auto& catalogue = engine.System<plat::TextCatalogue>();
  if (code == plat::TextCatalogue::kEnglish) {
    catalogue.Use(code, {});
    return true;
  }
  const auto read = plat::AtomicFile::Read(plat::AssetPath("i18n/" + code + ".mo"), kLargestCatalogue);
  // "pseudo" has no row in the table, so it is let through by name.
  auto table = read.state == plat::AtomicFile::ReadState::Read && (Find(code) != nullptr || code == kPseudo)
                   ? plat::ReadCompiledCatalogue(std::as_bytes(std::span(read.bytes)))
                   : std::nullopt;
  if (!table) {
    catalogue.Use(plat::TextCatalogue::kEnglish, {});
    return false;
  }
  catalogue.Use(code, std::move(*table));
  return true;
}

}  // namespace game
