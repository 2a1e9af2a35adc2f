#pragma once

#include <cstdio>
#include <string>

namespace plat {

// Whether a recording backend also says what it was asked. Window runs echo each request on
// standard error, so a developer sees what the phone would have been asked while the game's log
// keeps only the game's own lines; tests and headless runs stay silent.
enum class Echo { Silent, ToStandardError };

inline void EchoLine(Echo echo, const std::string& line) {
  if (echo == Echo::ToStandardError) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace plat
