#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plat {

using LogSink = std::function<void(std::string_view line)>;

// The one log sink of the program. Each call is one line, written as given, except that control
// characters (C0, DEL, C1) and bytes that are not UTF-8 are written as \xNN: a text that came from
// outside (a name in the save) can neither split a log call over several lines nor send a control
// sequence to the terminal.
void Log(std::string_view line);

// The line as Log writes it.
std::string EscapedLogLine(std::string_view line);

// Replaces the sink (the default writes to standard output); returns the previous one.
LogSink SetLogSink(LogSink sink);

}  // namespace plat
