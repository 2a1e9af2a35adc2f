#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/save/SaveData.h"

namespace game {

// One of the four guns as the shop sells it: its place in the shop's carousel, its id (what the
// gun slots and PassData hold), the name shown, its price and its fields in the save record.
struct ShopGun {
  int position;  // shop position, 1 to 4; "gun2" comes first, the owned "gun1" second
  std::string_view id;
  std::string_view name;
  int price;  // coins; 0 for the gun every save owns from the start, which is not for sale
  SaveBoolean SaveData::*unlocked;
  SaveInt32 SaveData::*fillspeed;
  SaveInt32 SaveData::*damage;
  SaveInt32 SaveData::*fillspeedPrice;
  SaveInt32 SaveData::*damagePrice;
};

// The guns of the game in shop order, with the rules every gun shares: a level runs from 1 to 8
// and raising it from level L costs 100 x L coins.
class GunTable {
 public:
  static constexpr int kTopLevel = 8;
  static constexpr int kSlot2Price = 5000;

  static std::span<const ShopGun> All() { return kGuns; }
  // Null for anything that is not a gun id.
  static const ShopGun* Find(std::string_view id);
  // Null outside 1 to 4.
  static const ShopGun* AtPosition(int position);
  // The price of raising a stat that stands at `level` (below the top level).
  static int RaisePrice(int level) { return 100 * level; }

 private:
  static constexpr std::array<ShopGun, 4> kGuns{{
      {1, "gun2", "Mang-O-Shooter", 1000, &SaveData::gun2_unlocked, &SaveData::gun2_fillspeed, &SaveData::gun2_damage,
       &SaveData::gun2_fillspeedPrice, &SaveData::gun2_damagePrice},
      {2, "gun1", "Plasma Shooter", 0, &SaveData::gun1_unlocked, &SaveData::gun1_fillspeed, &SaveData::gun1_damage,
       &SaveData::gun1_fillspeedPrice, &SaveData::gun1_damagePrice},
      {3, "gun3", "Grandpa's Teeth", 2000, &SaveData::gun3_unlocked, &SaveData::gun3_fillspeed, &SaveData::gun3_damage,
       &SaveData::gun3_fillspeedPrice, &SaveData::gun3_damagePrice},
      {4, "gun4", "Red Gun", 3000, &SaveData::gun4_unlocked, &SaveData::gun4_fillspeed, &SaveData::gun4_damage,
       &SaveData::gun4_fillspeedPrice, &SaveData::gun4_damagePrice},
  }};
};

}  // namespace game
