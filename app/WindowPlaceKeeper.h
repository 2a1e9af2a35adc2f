#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/device/Preferences.h"

namespace app {

// The window's size, place and full screen, kept in the player's preferences between starts.
// The window opens where it last stood, moved and shrunk to lie wholly on the screen that shows
// most of it (centred on the first screen when none does), full screen if it was; at the end its
// windowed place and full screen are kept, so a game left in full screen comes back in it and
// leaves it to the window it had before. The place kept and asked for is always the one of the
// window manager's frame, so a window comes back exactly where it stood.
class WindowPlaceKeeper {
 public:
  // `dataDir` as --data-dir gives it; without a usable folder nothing is read or kept.
  explicit WindowPlaceKeeper(const std::string& dataDir);

  // Makes the window as it was last time, with SDL's window `flags` (SDL_WINDOW_OPENGL for a window
  // an OpenGL renderer may draw in: made so at once, SDL would make it anew for the renderer, at
  // the drawing area's place, which a window manager takes for its frame's).
  SDL_Window* OpenWindow(const char* title, int defaultWidth, int defaultHeight, Uint32 flags);
  void ToggleFullScreen(SDL_Window* window);
  // Writes where the window stands now.
  void Keep(SDL_Window* window);

 private:
  void FitFrame(SDL_Window* window);

  std::optional<std::string> folder_;
  std::optional<plat::WindowPlace> last_;
  plat::WindowPlace windowed_;  // the place outside full screen, also while in it
};

}  // namespace app
