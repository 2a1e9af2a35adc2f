#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/device/Preferences.h"

namespace app {

// The window's size, place and full screen, kept in the player's preferences between starts.
// The window opens where it last stood when that is still on a screen (centred at its last size
// when not), full screen if it was; at the end its windowed place and full screen are kept, so a
// game left in full screen comes back in it and leaves it to the window it had before.
class WindowPlaceKeeper {
 public:
  // `dataDir` as --data-dir gives it; without a usable folder nothing is read or kept.
  explicit WindowPlaceKeeper(const std::string& dataDir);

  // Makes the window as it was last time.
  SDL_Window* OpenWindow(const char* title, int defaultWidth, int defaultHeight);
  void ToggleFullScreen(SDL_Window* window);
  // Writes where the window stands now.
  void Keep(SDL_Window* window);

 private:
  std::optional<std::string> folder_;
  std::optional<plat::WindowPlace> last_;
  plat::WindowPlace windowed_;  // the place outside full screen, also while in it
};

}  // namespace app
