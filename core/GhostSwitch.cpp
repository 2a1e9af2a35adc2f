/*
 * Reads and writes one named switch in the preferences, loading them afresh on each call.
 */
#include "core/GhostSwitch.h"

#include <string>

#include "platform/device/Preferences.h"

namespace game {

bool GhostSwitch::On(const plat::StorageFolder& folder) {
  const plat::Preferences preferences = plat::Preferences::Load(folder);
  const auto found = preferences.switches.find(kName);
  // A missing entry means on; testing for it first keeps the end iterator from being dereferenced.
  return found == preferences.switches.end() || found->second;
}

void GhostSwitch::Set(const plat::StorageFolder& folder, bool on) {
  plat::Preferences preferences = plat::Preferences::Load(folder);
  preferences.switches.insert_or_assign(std::string(kName), on);
  preferences.Save(folder);
}

}  // namespace game
