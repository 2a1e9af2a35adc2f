/*
 * Looks a gun up by one column of the table, giving its row or null.
 */
#include "core/GunTable.h"

#include "core/TableRows.h"

namespace game {

const ShopGun* GunTable::Find(std::string_view id) {
  return FindRow(All(), &ShopGun::id, id);
}

const ShopGun* GunTable::FindBySlotName(std::string_view slotName) {
  return FindRow(All(), &ShopGun::slotName, slotName);
}

// Position 1 gives "gun2" and position 2 "gun1".
const ShopGun* GunTable::AtPosition(int position) {
  return FindRow(All(), &ShopGun::position, position);
}

}  // namespace game
