#pragma once

#include <string>
#include <vector>

namespace plat {

// The languages a desktop's locale asks for messages in, most wanted first, as locale names
// ("de_DE.UTF-8", "pt_BR"): the locale's own (the first set of LC_ALL, LC_MESSAGES and LANG),
// after GNU's LANGUAGE list, which comes first unless the locale is "C" or "POSIX" (as gettext
// reads them). Empty under the plain "C" locale.
std::vector<std::string> EnvironmentLanguages();

}  // namespace plat
