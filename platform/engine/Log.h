#pragma once

#include <functional>
#include <string_view>

namespace plat {

using LogSink = std::function<void(std::string_view line)>;

// The one log sink of the program. Each call is one line, written exactly as given.
void Log(std::string_view line);

// Replaces the sink (the default writes to standard output); returns the previous one.
LogSink SetLogSink(LogSink sink);

}  // namespace plat
