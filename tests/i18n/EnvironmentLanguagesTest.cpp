/*
 * Sets the locale variables of the process to each case's values and checks which languages are
 * read from them, in order of preference, putting the surrounding environment back after each
 * case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/device/EnvironmentLanguages.h"
#include "support/CaseNames.h"

namespace {

struct Locale {
  const char* name;
  std::map<std::string, std::string> variables;  // of LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the rest unset
  std::vector<std::string> languages;
};

class EnvironmentLanguages : public testing::TestWithParam<Locale> {
 protected:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  void SetUp() override {
    // The value is copied before the variable is unset, as getenv's pointer may not outlast that.
    // Clearing all four keeps the machine's own locale out of the cases.
    for (const char* name : kNames) {
      if (const char* value = std::getenv(name)) kept_[name] = value;
      unsetenv(name);
    }
    for (const auto& [name, value] : GetParam().variables) setenv(name.c_str(), value.c_str(), 1);
  }
  void TearDown() override {
    // Unsetting comes first so that a variable the case added, but which was unset before, does
    // not linger.
    for (const char* name : kNames) unsetenv(name);
    for (const auto& [name, value] : kept_) setenv(name.c_str(), value.c_str(), 1);
  }

  std::map<std::string, std::string> kept_;
};

TEST_P(EnvironmentLanguages, FollowTheLocaleAsGettextReadsIt) { EXPECT_EQ(plat::EnvironmentLanguages(), GetParam().languages); }

// LC_ALL wins over LC_MESSAGES, and that over LANG. LANGUAGE goes ahead of the winner, split at
// colons with empty entries dropped: ":de::" with "en_GB" gives "de", "en_GB". When the winner is
// "C" or "C.UTF-8" the result is empty, whatever LANGUAGE or LANG say.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentLanguages,
    testing::Values(Locale{"None", {}, {}}, Locale{"Lang", {{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
                    Locale{"MessagesOverLang", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
                    Locale{"AllOverBoth", {{"LANG", "en_US"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
                    Locale{"LanguageListFirst", {{"LANGUAGE", "pt_BR:fr"}, {"LANG", "de_DE.UTF-8"}}, {"pt_BR", "fr", "de_DE.UTF-8"}},
                    Locale{"PlainLocaleIgnoresTheList", {{"LANGUAGE", "fr"}, {"LANG", "C"}}, {}},
                    Locale{"PlainUtf8Locale", {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE"}}, {}},
                    Locale{"EmptyListEntries", {{"LANGUAGE", ":de::"}, {"LANG", "en_GB"}}, {"de", "en_GB"}}),
    testing_support::ByCaseName);

}  // namespace
