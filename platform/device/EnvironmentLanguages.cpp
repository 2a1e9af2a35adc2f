/*
 * Builds the list from environment variables, choosing the locale first because a plain one ends
 * the search before LANGUAGE is read.
 */
#include "platform/device/EnvironmentLanguages.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

namespace plat {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool Plain(std::string_view locale) { return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."); }

}  // namespace

std::vector<std::string> EnvironmentLanguages() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to nothing counts as unset, so the next one is asked.
    locale = Variable(name);
    if (!locale.empty()) break;
  }
  if (Plain(locale)) return {};
  std::vector<std::string> languages;
  std::istringstream list{std::string(Variable("LANGUAGE"))};
  // With LANGUAGE=pt::en and LANG=pt_BR.UTF-8 alone, the result is pt, en, pt_BR.UTF-8.
  for (std::string language; std::getline(list, language, ':');) {
    if (!language.empty()) languages.push_back(language);
  }
  languages.emplace_back(locale);
  return languages;
}

}  // namespace plat
