#pragma once

namespace plat {

// Whether a recording backend also writes each request to the log. Desktop runs echo, so a
// developer sees what the phone would have been asked; tests and headless runs stay silent, so
// the game's log holds only the game's own lines.
enum class Echo { Silent, ToLog };

}  // namespace plat
