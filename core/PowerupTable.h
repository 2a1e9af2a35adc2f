#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/TableRows.h"
#include "core/save/SaveData.h"
#include "platform/engine/Input.h"
#include "platform/present/text/Tr.h"

namespace game {

// What spending a power-up does in a run.
enum class PowerupEffect {
  Heal,      // 25 more health, or filled to 100 above 75
  Shield,    // the fish's shield goes up until an enemy or the boss touches it
  TimeWarp,  // the game runs 2.5 times faster, falling back to normal over 3 s
};

// One power-up: its ids in the run and in the shop, how the shop shows and prices it, the save
// field that holds its stock (shared by the shop and the runs), the key that spends one in a run
// and what it does there.
struct PowerupInfo {
  std::string_view id;         // what a run's control passes, e.g. "health"; also its control's name
  std::string_view shopName;   // what the shop's buy control passes, e.g. "heart"
  std::string_view shownName;  // the shop card's title
  std::string_view blurb;      // the shop card's line under it
  std::string_view icon;       // its picture under art/ui/, on the run's control and the shop's card
  int shopPosition;            // the shop's cards from the left: 1, 2, ..
  int basePrice;               // coins; the next one costs basePrice x (stock held + 1)
  SaveInt32 SaveData::*stock;
  plat::Key key;
  PowerupEffect effect;
};

// The power-ups of the game in the order of a run's controls, top to bottom.
class PowerupTable {
 private:
  static constexpr std::array kPowerups{
      PowerupInfo{"health", "heart", plat::Tr("Heart"), plat::Tr("Heals your fish in a run"), "icon_health", 1, 30,
                  &SaveData::powerupHealthAmount, plat::Key::Slot3, PowerupEffect::Heal},
      PowerupInfo{"shield", "shield", plat::Tr("Shield"), plat::Tr("Takes the hits for you"), "icon_shield", 3, 35,
                  &SaveData::powerupShieldAmount, plat::Key::Slot4, PowerupEffect::Shield},
      PowerupInfo{"timewarp", "timewarp", plat::Tr("Time warp"), plat::Tr("Races you ahead for a while"), "icon_timewarp", 2, 25,
                  &SaveData::powerupTimewarpAmount, plat::Key::Slot5, PowerupEffect::TimeWarp},
  };

 public:
  static constexpr std::size_t kCount = kPowerups.size();
  static constexpr int kMaxStock = 9;  // the shop sells none beyond this

  static constexpr std::span<const PowerupInfo> All() { return kPowerups; }
  // The row of a run id; kCount for anything that is not one.
  static constexpr std::size_t IndexOf(std::string_view id) { return RowIndex(All(), &PowerupInfo::id, id); }
  // Null for anything that is not a run id, or a shop name.
  static constexpr const PowerupInfo* Find(std::string_view id) { return FindRow(All(), &PowerupInfo::id, id); }
  static constexpr const PowerupInfo* FindInShop(std::string_view shopName) {
    return FindRow(All(), &PowerupInfo::shopName, shopName);
  }
  // The row whose card stands at `position` in the shop (from 1); kCount outside them.
  static constexpr std::size_t AtShopPosition(int position) { return RowIndex(All(), &PowerupInfo::shopPosition, position); }

 private:
  static constexpr bool WellFormed() {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (AtShopPosition(static_cast<int>(i) + 1) == kCount) return false;
      if (IndexOf(kPowerups[i].id) != i || FindInShop(kPowerups[i].shopName) != &kPowerups[i]) return false;
    }
    return true;
  }

  friend struct PowerupTableCheck;
};

struct PowerupTableCheck {
  static_assert(PowerupTable::WellFormed(), "power-ups stand at shop positions 1, 2, .. and their ids and shop "
                                            "names are their own");
};

}  // namespace game
