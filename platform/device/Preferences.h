#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace plat {

class StorageFolder;

// Where the window stood when the game last ended, in screen pixels.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The player's own choices on this machine, kept between starts in "preferences.json" in the
// private storage folder (beside the save file, never in it): the music and effects levels, the
// window's place, the language the player chose and the game's own on/off choices, each under a
// name the game gives it. A missing file, one that is not JSON or larger than kMostBytes, or a value of
// the wrong kind or out of range gives the defaults for what it spoils (full sound, a centred
// window); a start never fails on it.
struct Preferences {
  static constexpr const char* kFileName = "preferences.json";
  static constexpr std::size_t kMostBytes = std::size_t{1} << 20;  // as for the settings file

  float musicVolume = 1.0f;    // "musicVolume", 0..1
  float effectsVolume = 1.0f;  // "effectsVolume", 0..1
  std::optional<WindowPlace> window;  // "window": {"x", "y", "width", "height", "fullScreen"}
  std::optional<std::string> language;  // "language": a language code ("de"); none until one is chosen
  // "switches": {"name": true or false, ...}; a name that is missing, or not true or false, is
  // left out, so its owner's default holds.
  std::map<std::string, bool, std::less<>> switches;

  static Preferences Load(const StorageFolder& folder);
  // Writes the whole file (through a new file put in place, so a crash never leaves half of
  // one); false when it cannot be written.
  bool Save(const StorageFolder& folder) const;
};

}  // namespace plat
