#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/present/text/DigitGrouping.h"

namespace {

const char* const kLanguages[] = {"es", "pt_BR", "fr", "de"};

// The translated texts of a gettext catalogue: every msgstr, its continued lines joined, the
// escapes \" \\ and \n read.
std::string TranslatedTexts(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string texts;
  bool inTranslation = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("msgstr", 0) == 0) inTranslation = true;
    else if (line.empty() || line[0] != '"') inTranslation = false;
    if (!inTranslation) continue;
    const auto open = line.find('"');
    const auto close = line.rfind('"');
    if (open == std::string::npos || close <= open) continue;
    for (std::size_t i = open + 1; i < close; ++i) {
      if (line[i] == '\\' && i + 1 < close) {
        ++i;
        texts += line[i] == 'n' ? '\n' : line[i];
      } else {
        texts += line[i];
      }
    }
    texts += '\n';
  }
  return texts;
}

// The code points of a UTF-8 text.
std::set<std::uint32_t> CodePoints(const std::string& text) {
  std::set<std::uint32_t> found;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      point = point << 6 | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    }
    found.insert(point);
    i += static_cast<std::size_t>(length);
  }
  return found;
}

// Every letter a player reads in every language, the translations and the way their amounts are
// grouped, has a glyph in both of the game's fonts: none is drawn as an empty box.
TEST(FontCoverage, BothFontsDrawEveryLetterOfEveryLanguage) {
  ASSERT_EQ(TTF_Init(), 0);
  const std::filesystem::path fonts = std::string(std::getenv("DRIFTSCALE_ASSETS")) + "/fonts";
  std::string shown;
  int translations = 0;
  for (const char* language : kLanguages) {
    const std::string texts = TranslatedTexts(std::filesystem::path(DRIFTSCALE_SOURCE_DIR) / "assets/i18n" /
                                              (std::string(language) + ".po"));
    translations += texts.empty() ? 0 : 1;
    shown += texts + plat::GroupDigits("1234567", language);
  }
  EXPECT_EQ(translations, 4) << "a catalogue is missing";
  for (const char* face : {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"}) {
    TTF_Font* font = TTF_OpenFont((fonts / face).c_str(), 24);
    ASSERT_NE(font, nullptr) << face;
    std::vector<std::uint32_t> missing;
    for (const std::uint32_t point : CodePoints(shown)) {
      if (point >= 0x20 && TTF_GlyphIsProvided32(font, point) == 0) missing.push_back(point);
    }
    EXPECT_EQ(missing, std::vector<std::uint32_t>{}) << face;
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
