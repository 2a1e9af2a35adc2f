/*
 * Builds the text a player sees from a pattern and its values. In looks the pattern up with its
 * placeholders still in it, because that is the catalogue's key, and fills it afterwards;
 * capitalising comes last, since a value may supply the first letter.
 */
#include "platform/present/text/Phrase.h"

#include <algorithm>

#include "platform/present/text/TextCatalogue.h"

namespace plat {

std::string Phrase::English() const {
  std::string filled = FillPlaceholders(source, values);
  return capitalFirst ? CapitalFirst(std::move(filled)) : filled;
}

std::string Phrase::In(const TextCatalogue& catalogue) const {
  std::vector<PhraseValue> shown = values;
  for (PhraseValue& value : shown) {
    if (value.translated) value.value = std::string(catalogue.Translate(value.value));
  }
  std::string filled = FillPlaceholders(catalogue.Translate(source), shown);
  return capitalFirst ? CapitalFirst(std::move(filled)) : filled;
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<PhraseValue>& values) {
  std::string filled;
  filled.reserve(pattern.size());
  while (!pattern.empty()) {
    const auto open = pattern.find('{');
    // With no '{' found, open is npos and this search finds nothing either, so the loop ends and
    // the rest is appended as it stands.
    const auto close = pattern.find('}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) break;
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const auto value = std::find_if(values.begin(), values.end(), [name](const PhraseValue& v) { return v.name == name; });
    filled += pattern.substr(0, open);
    if (value != values.end()) {
      // The value goes straight to the output and is never searched, so braces inside it stay
      // literal.
      filled += value->value;
      pattern.remove_prefix(close + 1);
    } else {
      // Only the brace is passed over, so a placeholder after a stray one still fills: "{x {gun}"
      // keeps "{x " and replaces "{gun}".
      filled += '{';
      pattern.remove_prefix(open + 1);
    }
  }
  filled += pattern;
  return filled;
}

std::string CapitalFirst(std::string text) {
  if (text.empty()) return text;
  const auto first = static_cast<unsigned char>(text[0]);
  if (first >= 'a' && first <= 'z') {
    text[0] = static_cast<char>(first - 'a' + 'A');
  } else if (first == 0xC3 && text.size() > 1) {
    // U+00E0..U+00FE (but U+00F7, the division sign) are the small letters of U+00C0..U+00DE.
    const auto second = static_cast<unsigned char>(text[1]);
    // In UTF-8 the pairs differ by 0x20 in the second byte: é is C3 A9, É is C3 89.
    if (second >= 0xA0 && second <= 0xBE && second != 0xB7) text[1] = static_cast<char>(second - 0x20);
  }
  return text;
}

}  // namespace plat
