#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/TableRows.h"
#include "core/save/SaveData.h"
#include "platform/engine/Vec.h"
#include "platform/present/text/Tr.h"

namespace game {

// One gun: its place in the shop's carousel, its id (what the gun slots and PassData hold), the
// name shown, its price, what it is called in a slot, how it looks on the fish and in flight, and
// its fields in the save record.
struct ShopGun {
  int position;  // shop position, 1, 2, ..; "gun2" comes first, the owned "gun1" second
  std::string_view id;
  std::string_view name;
  int price;  // coins; 0 for the gun every save owns from the start, which is not for sale
  std::string_view slotName;       // e.g. "plasma": what GunMechanism.whatGunSlot1 holds
  std::string_view swingOutState;  // the state its body plays at the end of a burst; empty: none
  plat::Vec2 bulletSize;           // world units
  float bulletSpeed;               // units per second
  float bulletSpin;                // degrees per second; 0 flies flat
  plat::Vec3 muzzle;               // on the fish
  SaveBoolean SaveData::*unlocked;
  SaveInt32 SaveData::*fillspeed;
  SaveInt32 SaveData::*damage;
  SaveInt32 SaveData::*fillspeedPrice;
  SaveInt32 SaveData::*damagePrice;
  SaveInt32 SaveData::*fired;  // the lifetime count of its bursts
};

// The guns of the game in shop order, with the rules every gun shares: a level runs from 1 to 8
// and raising it from level L costs 100 x L coins.
class GunTable {
 private:
  static constexpr std::array kGuns{
      ShopGun{1, "gun2", plat::Tr("Mang-O-Shooter"), 1000, "mango", "gunSwingOut", {0.44f, 0.36f}, 7.0f, -540.0f,
              {0.8f, -0.22f, 0.0f}, &SaveData::gun2_unlocked, &SaveData::gun2_fillspeed, &SaveData::gun2_damage,
              &SaveData::gun2_fillspeedPrice, &SaveData::gun2_damagePrice, &SaveData::mangoShooterFired},
      ShopGun{2, "gun1", plat::Tr("Plasma Shooter"), 0, "plasma", "gun1SwingOut", {0.4f, 0.3f}, 9.0f, 0.0f, {0.78f, -0.24f, 0.0f},
              &SaveData::gun1_unlocked, &SaveData::gun1_fillspeed, &SaveData::gun1_damage,
              &SaveData::gun1_fillspeedPrice, &SaveData::gun1_damagePrice, &SaveData::plasmaGunFired},
      ShopGun{3, "gun3", plat::Tr("Grandpa's Teeth"), 2000, "grandpa", "", {0.44f, 0.34f}, 8.0f, 0.0f, {0.76f, -0.26f, 0.0f},
              &SaveData::gun3_unlocked, &SaveData::gun3_fillspeed, &SaveData::gun3_damage,
              &SaveData::gun3_fillspeedPrice, &SaveData::gun3_damagePrice, &SaveData::grandpaTeethFired},
      ShopGun{4, "gun4", plat::Tr("Red Gun"), 3000, "redgun", "gunSwingOut", {0.56f, 0.22f}, 12.0f, 0.0f, {0.84f, -0.24f, 0.0f},
              &SaveData::gun4_unlocked, &SaveData::gun4_fillspeed, &SaveData::gun4_damage,
              &SaveData::gun4_fillspeedPrice, &SaveData::gun4_damagePrice, &SaveData::redGunFired},
  };

 public:
  static constexpr int kTopLevel = 8;
  static constexpr int kSlot2Price = 5000;
  static constexpr std::size_t kCount = kGuns.size();

  static constexpr std::span<const ShopGun> All() { return kGuns; }
  // The row of a gun id; kCount for anything that is not a gun id.
  static constexpr std::size_t IndexOf(std::string_view id) { return RowIndex(All(), &ShopGun::id, id); }
  // Null for anything that is not a gun id.
  static const ShopGun* Find(std::string_view id);
  // Null for anything that is not a slot name.
  static const ShopGun* FindBySlotName(std::string_view slotName);
  // Null outside 1 to the number of guns.
  static const ShopGun* AtPosition(int position);
  // The price of raising a stat that stands at `level` (below the top level).
  static int RaisePrice(int level) { return 100 * level; }
};

}  // namespace game
