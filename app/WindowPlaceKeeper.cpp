#include "app/WindowPlaceKeeper.h"

#include <algorithm>
#include <exception>

#include "platform/device/StorageFolder.h"
#include "platform/device/desktop/DesktopDataFolder.h"

namespace app {
namespace {

constexpr int kMostlyVisible = 64;  // pixels of the window's top that must be on a screen

std::optional<plat::StorageFolder> Folder(const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  try {
    return plat::StorageFolder(*path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A screen still shows the top of the window (a screen may be gone since it was last there).
bool OnAScreen(const plat::WindowPlace& place) {
  const SDL_Rect top{place.x, place.y, place.width, kMostlyVisible};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    SDL_Rect overlap{};
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_IntersectRect(&top, &bounds, &overlap) &&
        overlap.w >= std::min(kMostlyVisible, place.width) && overlap.h >= kMostlyVisible / 2) {
      return true;
    }
  }
  return false;
}

bool FullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

plat::WindowPlace PlaceOf(SDL_Window* window) {
  plat::WindowPlace place;
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.width, &place.height);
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

SDL_Window* WindowPlaceKeeper::OpenWindow(const char* title, int defaultWidth, int defaultHeight) {
  windowed_ = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth, defaultHeight, false};
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (last_) {
    windowed_.width = last_->width;
    windowed_.height = last_->height;
    if (OnAScreen(*last_)) {
      windowed_.x = last_->x;
      windowed_.y = last_->y;
    }
    if (last_->fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  return SDL_CreateWindow(title, windowed_.x, windowed_.y, windowed_.width, windowed_.height, flags);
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
