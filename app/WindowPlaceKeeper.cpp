#include "app/WindowPlaceKeeper.h"

#include <algorithm>
#include <exception>

#include "platform/device/StorageFolder.h"
#include "platform/device/desktop/DesktopDataFolder.h"

namespace app {
namespace {

std::optional<plat::StorageFolder> Folder(const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  try {
    return plat::StorageFolder(*path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The window manager's frame around the window (none without one).
struct Frame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

Frame FrameOf(SDL_Window* window) {
  Frame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

SDL_Rect UsableBounds(int display) {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) SDL_GetDisplayBounds(display, &bounds);
  return bounds;
}

// The screen that shows most of the place; none when no screen shows any of it (a screen may be
// gone since the window was last there).
std::optional<SDL_Rect> ScreenOf(const plat::WindowPlace& place) {
  const SDL_Rect window{place.x, place.y, place.width, place.height};
  std::optional<SDL_Rect> best;
  long long shown = 0;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    const SDL_Rect bounds = UsableBounds(display);
    SDL_Rect overlap{};
    if (!SDL_IntersectRect(&window, &bounds, &overlap)) continue;
    const long long area = static_cast<long long>(overlap.w) * overlap.h;
    if (area > shown) {
      shown = area;
      best = bounds;
    }
  }
  return best;
}

// The place moved and shrunk to lie wholly on `screen`, its frame included: a window kept on a
// large desk reopens on a laptop with every edge in reach.
plat::WindowPlace Fitted(plat::WindowPlace place, const SDL_Rect& screen, const Frame& frame) {
  place.width = std::max(1, std::min(place.width, screen.w - frame.left - frame.right));
  place.height = std::max(1, std::min(place.height, screen.h - frame.top - frame.bottom));
  const int outerWidth = place.width + frame.left + frame.right;
  const int outerHeight = place.height + frame.top + frame.bottom;
  place.x = std::clamp(place.x, screen.x, std::max(screen.x, screen.x + screen.w - outerWidth));
  place.y = std::clamp(place.y, screen.y, std::max(screen.y, screen.y + screen.h - outerHeight));
  return place;
}

bool FullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// Where the window stands: the place of its frame's outer corner, which is what a window manager
// puts where the game asks (SDL reports the drawing area's, inside the frame: keeping that one
// moved the window down by its title bar at every start), and the size of its drawing area.
plat::WindowPlace PlaceOf(SDL_Window* window) {
  plat::WindowPlace place;
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.width, &place.height);
  const Frame frame = FrameOf(window);
  place.x -= frame.left;
  place.y -= frame.top;
  return place;
}

}  // namespace

WindowPlaceKeeper::WindowPlaceKeeper(const std::string& dataDir) {
  try {
    folder_ = plat::DesktopDataFolder(dataDir).string();
  } catch (const std::exception&) {
    return;
  }
  if (const auto folder = Folder(folder_)) last_ = plat::Preferences::Load(*folder).window;
}

SDL_Window* WindowPlaceKeeper::OpenWindow(const char* title, int defaultWidth, int defaultHeight, Uint32 flags) {
  windowed_ = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth, defaultHeight, false};
  flags |= SDL_WINDOW_RESIZABLE;
  if (last_) {
    windowed_.width = last_->width;
    windowed_.height = last_->height;
    if (const auto screen = ScreenOf(*last_)) windowed_ = Fitted(*last_, *screen, {});
    if (last_->fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  if (windowed_.x == SDL_WINDOWPOS_CENTERED) {  // centred on the first screen, at most its size
    const SDL_Rect screen = UsableBounds(0);
    windowed_.width = std::min(windowed_.width, std::max(1, screen.w));
    windowed_.height = std::min(windowed_.height, std::max(1, screen.h));
  }
  SDL_Window* window = SDL_CreateWindow(title, windowed_.x, windowed_.y, windowed_.width, windowed_.height, flags);
  if (window == nullptr && (flags & SDL_WINDOW_OPENGL) != 0) {  // no OpenGL here: SDL draws in software
    window = SDL_CreateWindow(title, windowed_.x, windowed_.y, windowed_.width, windowed_.height,
                              flags & ~Uint32{SDL_WINDOW_OPENGL});
  }
  if (window != nullptr && !FullScreen(window)) FitFrame(window);
  return window;
}

// Once the window has its frame, the frame too must fit on the window's screen. The window is
// shown by now; the window manager's word on its frame and place is among the waiting events.
void WindowPlaceKeeper::FitFrame(SDL_Window* window) {
  SDL_PumpEvents();
  const Frame frame = FrameOf(window);
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0) return;
  const plat::WindowPlace now = PlaceOf(window);
  const plat::WindowPlace fitted = Fitted(now, UsableBounds(display), frame);
  if (fitted.width != now.width || fitted.height != now.height) SDL_SetWindowSize(window, fitted.width, fitted.height);
  if (fitted.x != now.x || fitted.y != now.y) SDL_SetWindowPosition(window, fitted.x, fitted.y);
  windowed_ = fitted;
}

void WindowPlaceKeeper::ToggleFullScreen(SDL_Window* window) {
  if (FullScreen(window)) {
    SDL_SetWindowFullscreen(window, 0);
    // Some systems leave the window at the full screen's size, or change it without a word, so
    // the game went on laid out at the full screen's width: the window is put back at its
    // windowed size and place at once, a change every system reports.
    SDL_SetWindowSize(window, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    return;
  }
  windowed_ = PlaceOf(window);
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowPlaceKeeper::Keep(SDL_Window* window) {
  const auto folder = Folder(folder_);
  if (!folder) return;
  plat::WindowPlace place = FullScreen(window) ? windowed_ : PlaceOf(window);
  if (place.x == SDL_WINDOWPOS_CENTERED || place.y == SDL_WINDOWPOS_CENTERED) {
    // Opened full screen and never windowed: it has no place of its own yet.
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds);
    place.x = bounds.x + std::max(0, (bounds.w - place.width) / 2);
    place.y = bounds.y + std::max(0, (bounds.h - place.height) / 2);
  }
  place.fullScreen = FullScreen(window);
  plat::Preferences preferences = plat::Preferences::Load(*folder);  // the sound levels stay as they are
  preferences.window = place;
  preferences.Save(*folder);
}

}  // namespace app
