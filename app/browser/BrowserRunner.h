#pragma once

#include "app/RunOptions.h"

namespace app {

// Plays the game on the web page's canvas: the browser calls one frame per display refresh. The
// save folder is loaded from the browser's storage first, so the first scene sees the saved
// record; the call returns at once and the page keeps the game running.
int RunBrowser(const RunOptions& options);

}  // namespace app
