/*
 * Finds a gun by id or shop position with a linear search, returning a pointer into the static
 * table, or null.
 */
#include "meta/guns/GunTable.h"

#include <algorithm>

namespace game {

const ShopGun* GunTable::Find(std::string_view id) {
  const auto found = std::ranges::find(kGuns, id, &ShopGun::id);
  return found == kGuns.end() ? nullptr : &*found;
}

const ShopGun* GunTable::AtPosition(int position) {
  const auto found = std::ranges::find(kGuns, position, &ShopGun::position);
  return found == kGuns.end() ? nullptr : &*found;
}

}  // namespace game
