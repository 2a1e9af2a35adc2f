#pragma once

#include <string_view>

namespace plat {
class StorageFolder;
}

namespace game {

// Whether the ghost of the player's best run swims beside the fish in a run: the player's own
// choice on this machine (the settings panel's switch), kept in "preferences.json" beside the save,
// never in the save record. On until the player turns it off.
class GhostSwitch {
 public:
  static constexpr std::string_view kName = "ghost";  // its name among the preferences' switches

  static bool On(const plat::StorageFolder& folder);
  // Keeps the choice; the rest of the preferences (sound, the window's place) stay as they are.
  static void Set(const plat::StorageFolder& folder, bool on);
};

}  // namespace game
