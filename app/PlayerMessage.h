#pragma once

#include <string>

namespace app {

// Why the game cannot go on, where the player looks: always on standard error, and in a message
// box too for a window start (started from the desktop's menu, nobody reads standard error). A
// quit signal while the box waits for its button ends the process at once with exit code 2.
void TellPlayer(bool inWindow, const std::string& message);

}  // namespace app
