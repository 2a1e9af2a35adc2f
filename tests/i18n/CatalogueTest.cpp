/*
 * Checks the path a translated text takes: from the bytes of a compiled catalogue to a table, from
 * the table through placeholders and capitals to what a label shows, and from the device's
 * languages to the one the game picks. The reader is fed catalogues built in memory by Compiled,
 * whose single bytes can then be spoiled, and the .mo files under the folder that
 * DRIFTSCALE_ASSETS names. Label tests each get a fresh engine, whose TextCatalogue holds the
 * table in use, so a table must be put there before a translation can show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/CompiledCatalogue.h"
#include "platform/present/text/Phrase.h"
#include "platform/present/text/TextCatalogue.h"
#include "platform/present/ui/Label.h"
#include "services/GameLanguage.h"
#include "support/CaseNames.h"
#include "support/SceneHarness.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A compiled catalogue as msgfmt lays one out: the header words, the table of the English texts,
// the table of their translations, then the strings, each ended by a NUL.
std::vector<std::byte> Compiled(const Entries& entries, bool bigEndian = false) {
  std::vector<std::byte> bytes;
  const auto word = [&bytes, bigEndian](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      // Byte i of the word: the shifts run 0, 8, 16, 24 for little-endian and 24, 16, 8, 0 for
      // big-endian, so a count of 5 is written 05 00 00 00 or 00 00 00 05.
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      bytes.push_back(static_cast<std::byte>((value >> shift) & 0xffu));
    }
  };
  const auto count = static_cast<std::uint32_t>(entries.size());
  // Offsets count from the first byte of the catalogue. The header is seven words, 28 bytes, and a
  // table takes 8 bytes an entry (length, offset): with one entry the tables start at 28 and 36
  // and the strings at 44.
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::uint32_t at = translations + 8 * count;
  std::string strings;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> english, shown;
  for (const auto& [from, to] : entries) {
    // The length leaves out the closing NUL. The offset is taken before the string is appended, so
    // it points at the string's first byte.
    english.emplace_back(static_cast<std::uint32_t>(from.size()), at + static_cast<std::uint32_t>(strings.size()));
    strings += from + '\0';
  }
  for (const auto& [from, to] : entries) {
    shown.emplace_back(static_cast<std::uint32_t>(to.size()), at + static_cast<std::uint32_t>(strings.size()));
    strings += to + '\0';
  }
  // The order here must match the offsets worked out above: header, English table, translation
  // table, strings. The two closing zeros say that there is no hash table.
  for (std::uint32_t w : {0x950412deu, 0u, count, originals, translations, 0u, 0u}) word(w);
  for (const auto& [length, offset] : english) word(length), word(offset);
  for (const auto& [length, offset] : shown) word(length), word(offset);
  for (char c : strings) bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

TEST(CompiledCatalogue, ReadsEachTranslationInEitherByteOrderAndLeavesTheHeaderOut) {
  // Five entries go in and two come out: the header under the empty text, the entry with a context
  // and the one with a plural are left out. The length 11 keeps the NUL inside the plural's key,
  // where a plain literal would end at "fish"; "fish\x04" stands apart because the F and a of
  // "Fango" would be read as more hex digits.
  const Entries entries{{"", "Content-Type: text/plain; charset=UTF-8\n"},
                        {"Play", "Jugar"},
                        {"Best: {distance} m", "Récord: {distance} m"},
                        {"fish\x04" "Fango", "Fango"},        // with a context
                        {std::string("fish\0fishes", 11), "pez"}};  // with a plural
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const auto table = plat::ReadCompiledCatalogue(Compiled(entries, bigEndian));
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->size(), 2u);
    EXPECT_EQ(table->at("Play"), "Jugar");
    EXPECT_EQ(table->at("Best: {distance} m"), "Récord: {distance} m");
  }
}

TEST(CompiledCatalogue, RefusesBytesThatAreNoneOrPointOutsideThemselves) {
  // This catalogue is 55 bytes long: the header ends at 28, the tables at 44, "Play" with its NUL
  // at 49 and "Jouer" with its NUL at 55.
  const std::vector<std::byte> whole = Compiled({{"Play", "Jouer"}});
  EXPECT_TRUE(plat::ReadCompiledCatalogue(whole).has_value());
  EXPECT_FALSE(plat::ReadCompiledCatalogue({}).has_value());
  std::vector<std::byte> notOne = whole;
  notOne[0] = std::byte{0};
  EXPECT_FALSE(plat::ReadCompiledCatalogue(notOne).has_value());
  // Each cut falls in another part: 12 within the header, 40 within the table of translations, and
  // 52 within "Jouer", whose entry still claims five bytes from 49 on.
  for (std::size_t cut : {std::size_t{12}, std::size_t{40}, whole.size() - 3}) {
    EXPECT_FALSE(plat::ReadCompiledCatalogue(std::span(whole).first(cut)).has_value()) << cut;
  }
  std::vector<std::byte> tooMany = whole;
  // Byte 8 is the low byte of the little-endian count, so 1 becomes 255, and two tables of that
  // size would need 4080 bytes after the header.
  tooMany[8] = std::byte{0xff};  // a count far past the tables
  EXPECT_FALSE(plat::ReadCompiledCatalogue(tooMany).has_value());
}

// The build's catalogues: each language's, and the pseudo-language with every word of every text of
// the template marked.
TEST(CompiledCatalogue, TheBuildBakesOneForEachLanguageAndThePseudoLanguageMarksEveryText) {
  // The variable must be set before the test runs: a string cannot be built from the null that
  // getenv returns otherwise.
  const std::string assets = std::getenv("DRIFTSCALE_ASSETS");
  const auto read = [&assets](const std::string& code) {
    std::ifstream file(assets + "/i18n/" + code + ".mo", std::ios::binary);
    // A file that does not open leaves this vector empty, and empty bytes give no table, so a
    // missing catalogue shows up as a failed check naming its code.
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    return plat::ReadCompiledCatalogue(std::as_bytes(std::span(bytes)));
  };
  for (const game::Language& language : game::GameLanguage::All()) {
    if (std::string(language.code) == plat::TextCatalogue::kEnglish) continue;  // the texts themselves
    EXPECT_TRUE(read(language.code).has_value()) << language.code;
  }
  const auto pseudo = read("pseudo");
  ASSERT_TRUE(pseudo.has_value());
  EXPECT_GT(pseudo->size(), 100u);
  // The marks go round each word and leave spaces, line breaks and the braces' contents as they
  // are, so "«{distance}»" can still take its value.
  EXPECT_EQ(pseudo->at("Settings"), "«Settings»");
  EXPECT_EQ(pseudo->at("{distance} M"), "«{distance}» «M»");
  EXPECT_EQ(pseudo->at("A revive costs 500 coins.\nTake more coins on your runs!"),
            "«A» «revive» «costs» «500» «coins.»\n«Take» «more» «coins» «on» «your» «runs!»");
}

struct Filling {
  const char* name;
  const char* pattern;
  std::vector<plat::PhraseValue> values;
  const char* filled;
};

class Placeholders : public testing::TestWithParam<Filling> {};

// Values are matched by name, not by their order in the list. The text is filled in one pass: with
// a = "{b}" and b = "1", "{a}{b}" gives "{b}1", since a value that has gone in is not filled
// again. Names without a value and braces that enclose no exact name stay as written.
TEST_P(Placeholders, TakeTheirValuesWhereverTheTextPutsThem) {
  EXPECT_EQ(plat::FillPlaceholders(GetParam().pattern, GetParam().values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placeholders,
    testing::Values(Filling{"None", "Play", {}, "Play"},
                    Filling{"One", "{distance} M", {{"distance", "120"}}, "120 M"},
                    Filling{"TwoInAnotherOrder", "{goal} / {count}", {{"count", "3"}, {"goal", "10"}}, "10 / 3"},
                    Filling{"TwiceTheSame", "{n} and {n}", {{"n", "2"}}, "2 and 2"},
                    Filling{"UnknownStays", "{gun} and {other}", {{"gun", "Red Gun"}}, "Red Gun and {other}"},
                    Filling{"LoneBraces", "a { b } {c", {{"c", "x"}}, "a { b } {c"},
                    Filling{"ValueWithBraces", "{a}{b}", {{"a", "{b}"}, {"b", "1"}}, "{b}1"}),
    testing_support::ByCaseName);

TEST(CapitalFirst, RaisesTheFirstLetterOfEveryLanguagesTexts) {
  // Accented letters take two bytes in UTF-8, so raising only an ASCII first byte would miss "é"
  // and "ü". Just the first character counts: after "«" or a digit no later letter is raised, and
  // "ß" stays, having no single capital here.
  const std::pair<const char*, const char*> cases[] = {
      {"played one game", "Played one game"}, {"éliminer 25 ennemis", "Éliminer 25 ennemis"},
      {"über 50 Fische", "Über 50 Fische"},   {"ñu", "Ñu"},
      {"ß bleibt", "ß bleibt"},               {"«fired»", "«fired»"},
      {"25 rockets", "25 rockets"},           {"", ""}};
  for (const auto& [text, capital] : cases) EXPECT_EQ(plat::CapitalFirst(text), capital) << text;
}

// A label keeps its text in English and draws it in the catalogue's language, looked up at the
// draw: a switch shows at once.
class LabelInALanguage : public testing::Test {
 protected:
  // The engine owns the label; the fixture only borrows a pointer, good for as long as scene_
  // lives.
  LabelInALanguage() { label_ = &scene_.engine().CreateObject("label").AddComponent<plat::Label>(); }

  // The code "es" is only a name for the table; the words shown come from what the test passes in.
  void Speak(plat::TextTable table) { scene_.engine().System<plat::TextCatalogue>().Use("es", std::move(table)); }

  testing_support::SceneHarness scene_;
  plat::Label* label_ = nullptr;
};

TEST_F(LabelInALanguage, ShowsTheTranslationOfItsEnglishTextOrTheEnglishOne) {
  label_->text = "Play";
  EXPECT_EQ(label_->Shown(), "Play") << "no catalogue: English";
  Speak({{"Play", "Jugar"}});
  EXPECT_EQ(label_->Shown(), "Jugar");
  EXPECT_EQ(label_->text, "Play");
  label_->text = "Not translated yet";
  EXPECT_EQ(label_->Shown(), "Not translated yet");
  label_->text = "Play";
  // The table still holds "Jugar" for "Play", so the English shown next is due to this flag alone.
  label_->translate = false;
  EXPECT_EQ(label_->Shown(), "Play");
}

TEST_F(LabelInALanguage, TranslatesAPhraseBeforeItsValuesGoIn) {
  Speak({{"{gun} bursts {count} / {goal}", "ráfagas de {gun}: {count} / {goal}"}, {"Red Gun", "Cañón rojo"}});
  // The pattern is looked up with its placeholders still in it, so the translation may put {gun}
  // elsewhere. The true on "gun" has that value translated too; "3" and "10" go in as they are.
  // The label's text gets the English filling.
  label_->SetPhrase({"{gun} bursts {count} / {goal}", {{"count", "3"}, {"goal", "10"}, {"gun", "Red Gun", true}}});
  EXPECT_EQ(label_->text, "Red Gun bursts 3 / 10");
  EXPECT_EQ(label_->Shown(), "ráfagas de Cañón rojo: 3 / 10");
  // The closing true asks for a capital first letter, raised after translating: "ráfagas" becomes
  // "Ráfagas".
  label_->SetPhrase({"{gun} bursts {count} / {goal}", {{"count", "3"}, {"goal", "10"}, {"gun", "Red Gun", true}}, true});
  EXPECT_EQ(label_->Shown(), "Ráfagas de Cañón rojo: 3 / 10");
  label_->text = "Play";  // set later: the phrase is gone
  EXPECT_EQ(label_->Shown(), "Play");
}

struct DeviceLanguages {
  const char* name;
  std::vector<std::string> device;
  const char* spoken;
};

class FromTheDevice : public testing::TestWithParam<DeviceLanguages> {};

// The device's list is in order of preference, and region, encoding and modifier do not hinder a
// match: "de_AT@euro" gives "de" and "pt_PT.UTF-8" gives "pt_BR". Italian is not spoken, so
// "it_IT", "fr" gives "fr"; with no match at all it is "en".
TEST_P(FromTheDevice, TheFirstLanguageTheGameSpeaksIsChosen) {
  EXPECT_EQ(game::GameLanguage::FromDevice(GetParam().device), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromTheDevice,
    testing::Values(DeviceLanguages{"Nothing", {}, "en"}, DeviceLanguages{"GermanLocale", {"de_DE.UTF-8"}, "de"},
                    DeviceLanguages{"AustrianGerman", {"de_AT@euro"}, "de"}, DeviceLanguages{"BrowserBrazil", {"pt-BR", "en"}, "pt_BR"},
                    DeviceLanguages{"PortugalGetsBrazil", {"pt_PT.UTF-8"}, "pt_BR"}, DeviceLanguages{"MexicanSpanish", {"es-MX"}, "es"},
                    DeviceLanguages{"CanadianFrench", {"fr_CA.UTF-8"}, "fr"}, DeviceLanguages{"BritishEnglish", {"en_GB.UTF-8", "de"}, "en"},
                    DeviceLanguages{"ItalianThenFrench", {"it_IT", "fr"}, "fr"}, DeviceLanguages{"OnlyUnspoken", {"ja-JP", "nl"}, "en"}),
    testing_support::ByCaseName);

TEST(LanguageRound, TheSettingsControlStepsThroughAllFiveAndBackToEnglish) {
  std::string code = "en";
  std::vector<std::string> seen;
  // Each answer is the next question, so five steps from "en" must visit the other four and end on
  // "en" again.
  for (int i = 0; i < 5; ++i) seen.push_back(code = game::GameLanguage::Next(code));
  EXPECT_EQ(seen, (std::vector<std::string>{"es", "pt_BR", "fr", "de", "en"}));
  // A code outside the round, such as the pseudo-language, leads back into it at English.
  EXPECT_EQ(game::GameLanguage::Next("pseudo"), "en");
}

TEST(LanguageShown, AMissingCatalogueOrAnUnknownCodeLeavesEnglish) {
  testing_support::SceneHarness scene;
  auto& catalogue = scene.engine().System<plat::TextCatalogue>();
  ASSERT_TRUE(game::GameLanguage::Show(scene.engine(), "pseudo"));
  EXPECT_EQ(catalogue.Language(), "pseudo");
  EXPECT_EQ(catalogue.Translate("Settings"), "«Settings»");
  // Taken while the pseudo-language is in use, so the rise checked below comes from the failed
  // switch: it does not keep the former language but goes back to English, and that counts as a
  // change.
  const auto before = catalogue.Generation();
  EXPECT_FALSE(game::GameLanguage::Show(scene.engine(), "../settings"));
  EXPECT_EQ(catalogue.Language(), "en");
  EXPECT_EQ(catalogue.Translate("Settings"), "Settings");
  EXPECT_GT(catalogue.Generation(), before);
}

}  // namespace
