#include "core/GunTable.h"

#include <algorithm>

namespace game {

const ShopGun* GunTable::Find(std::string_view id) {
  const auto found = std::ranges::find(kGuns, id, &ShopGun::id);
  return found == kGuns.end() ? nullptr : &*found;
}

const ShopGun* GunTable::FindBySlotName(std::string_view slotName) {
  const auto found = std::ranges::find(kGuns, slotName, &ShopGun::slotName);
  return found == kGuns.end() ? nullptr : &*found;
}

const ShopGun* GunTable::AtPosition(int position) {
  const auto found = std::ranges::find(kGuns, position, &ShopGun::position);
  return found == kGuns.end() ? nullptr : &*found;
}

}  // namespace game
