#pragma once

#include <string>
#include <string_view>

namespace plat {

// Text for a log line, in double quotes, with every byte outside printable ASCII written as \xNN:
// a refused name or address must not split one log call over several lines.
std::string QuotedText(std::string_view text);

}  // namespace plat
