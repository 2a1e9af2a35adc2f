/*
 * Builds the name in one pass, noting skipped characters in a flag and writing a single underscore
 * once their run ends.
 */
#include "support/CaseNames.h"

#include <cctype>

namespace testing_support {

namespace {

bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string CaseName(std::string_view words) {
  std::string name;
  bool gap = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char c = words[i];
    // In "2026-12" the dash follows a digit and counts as a gap; in "x=-5" it follows '=' and
    // becomes "minus".
    const bool minusSign = c == '-' && i + 1 < words.size() && IsDigit(words[i + 1]) &&
                           (i == 0 || !IsLetterOrDigit(words[i - 1]));
    if (!IsLetterOrDigit(c) && !minusSign) {
      gap = true;
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += minusSign ? std::string_view("minus") : std::string_view(&words[i], 1);
  }
  if (gap) name += '_';
  return name;
}

}  // namespace testing_support
