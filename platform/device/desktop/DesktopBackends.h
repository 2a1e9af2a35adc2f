#pragma once

#include "platform/device/DeviceBackends.h"

namespace plat {

// The backends of a desktop window run: the browser through xdg-open, TCP pings, SDL's screen
// saver; the share sheet, game service and notifications have no desktop counterpart, so their
// recorders write each request on standard error (the game's log keeps only the game's lines).
// The game is its own game service: the local player is signed in at once, and the achievements
// screen is the game's own. There is no file transfer: the save is a plain file in the data
// folder already, which the player copies like any other (and driftscale-save reads and makes).
DeviceBackends DesktopBackends();

}  // namespace plat
