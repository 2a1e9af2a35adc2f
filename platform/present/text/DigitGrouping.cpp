#include "platform/present/text/DigitGrouping.h"

#include <cstddef>

namespace plat {
namespace {

struct Grouping {
  std::string_view separator;  // empty: the language's amounts are written ungrouped
  std::size_t fewestDigits;    // the shortest amount that is grouped
};

Grouping GroupingOf(std::string_view language) {
  if (language == "de" || language == "pt_BR") return {".", 4};
  if (language == "es") return {".", 5};
  if (language == "fr") return {"\u00A0", 4};
  return {"", 0};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A letter, a digit or a decimal point before a run of digits makes it no amount of its own.
bool JoinsWhatIsBefore(char c) {
  return IsDigit(c) || c == '.' || c == ',' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void AppendGrouped(std::string& into, std::string_view digits, std::string_view separator) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) into += separator;
    into += digits[i];
  }
}

}  // namespace

std::string GroupDigits(std::string_view text, std::string_view language) {
  const Grouping grouping = GroupingOf(language);
  if (grouping.separator.empty()) return std::string(text);
  std::string grouped;
  grouped.reserve(text.size() + 8);
  std::size_t at = 0;
  while (at < text.size()) {
    if (!IsDigit(text[at]) || (at > 0 && JoinsWhatIsBefore(text[at - 1]))) {
      grouped += text[at++];
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::string_view digits = text.substr(at, end - at);
    if (digits.size() >= grouping.fewestDigits) {
      AppendGrouped(grouped, digits, grouping.separator);
    } else {
      grouped += digits;
    }
    at = end;
  }
  return grouped;
}

}  // namespace plat
