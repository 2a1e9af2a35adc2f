#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

class TextCatalogue;

// A value put into a text's "{name}" placeholder: a number or a name as it is, or, `translated`,
// a text of the catalogue itself (a gun's name in "{gun} bursts").
struct PhraseValue {
  PhraseValue(std::string valueName, std::string shown, bool ofCatalogue = false)
      : name(std::move(valueName)), value(std::move(shown)), translated(ofCatalogue) {}

  std::string name;
  std::string value;
  bool translated = false;
  friend bool operator==(const PhraseValue&, const PhraseValue&) = default;
};

// A text with placeholders and the values for them: "Best: {distance} m" with distance = "120".
// The catalogues translate the text with its placeholders, so each language may put the values
// where its words want them.
struct Phrase {
  Phrase() = default;
  Phrase(std::string english, std::vector<PhraseValue> filledWith = {}, bool capitalised = false)
      : source(std::move(english)), values(std::move(filledWith)), capitalFirst(capitalised) {}

  std::string source;  // English, with its placeholders
  std::vector<PhraseValue> values;
  bool capitalFirst = false;  // its first letter a capital in every language (a list's lines)

  // The text in English with its values in place ("Best: 120 m").
  std::string English() const;
  // The text in the catalogue's language with its values in place.
  std::string In(const TextCatalogue& catalogue) const;
};

// `pattern` with each "{name}" of `values` replaced by its value; any other brace stays as it is.
std::string FillPlaceholders(std::string_view pattern, const std::vector<PhraseValue>& values);
// `text` with its first letter a capital: ASCII, and the accented letters of Latin-1 ("é" -> "É").
std::string CapitalFirst(std::string text);

}  // namespace plat
