#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/save/SaveData.h"
#include "platform/present/text/Tr.h"

namespace game {

// One fish: its id (what PassData.fishSelected holds, and the name of its body in a run), its place
// in the shop's roster, its save-record group, its place among a run scene's fish bodies, the name
// the shop shows (the wheel shows it when it wins the fish; the first fish comes with a new save and
// is never won) and the animation state its body plays when hurt.
struct FishInfo {
  int rosterIndex;  // 0 to 6; also its number in the save record minus 1 (fish1 to fish7)
  std::string_view id;
  SaveBoolean SaveData::*unlocked;
  SaveInt32 SaveData::*attack;
  SaveInt32 SaveData::*health;
  int bodyIndex;
  std::string_view shownName;
  std::string_view damagedState;
};

// The fish of the game in roster order. Fish are only ever unlocked in this order (by the wheel),
// so the owned fish are always the first k of the table.
class FishTable {
 private:
  static constexpr std::array kFish{
      FishInfo{0, "FishyBoy", &SaveData::fish1_unlocked, &SaveData::fish1_attack, &SaveData::fish1_health, 0, plat::Tr("Clowny"),
               "FishBoy_damage"},
      FishInfo{1, "fishBoy2", &SaveData::fish2_unlocked, &SaveData::fish2_attack, &SaveData::fish2_health, 2, plat::Tr("Fishy Boy"),
               "fishBoy2Damage"},
      FishInfo{2, "origamiFish", &SaveData::fish3_unlocked, &SaveData::fish3_attack, &SaveData::fish3_health, 1, plat::Tr("Origami Fish"),
               "origamiFishZDamaged"},
      FishInfo{3, "blueYelFish", &SaveData::fish4_unlocked, &SaveData::fish4_attack, &SaveData::fish4_health, 3, plat::Tr("BlueYel Fish"),
               "blueYelFishDamage"},
      FishInfo{4, "fango", &SaveData::fish5_unlocked, &SaveData::fish5_attack, &SaveData::fish5_health, 4, plat::Tr("Fango"),
               "fangoDamaged"},
      FishInfo{5, "bluetang", &SaveData::fish6_unlocked, &SaveData::fish6_attack, &SaveData::fish6_health, 5, plat::Tr("Bluetang"),
               "bluetangDamaged"},
      FishInfo{6, "yellowTang", &SaveData::fish7_unlocked, &SaveData::fish7_attack, &SaveData::fish7_health, 6, plat::Tr("Yellow Tang"),
               "yellowTangDie"},
  };

 public:
  static constexpr int kTopLevel = 8;         // attack and health run from 1 to 8
  static constexpr int kPricePerLevel = 100;  // raising from level L costs 100 x L coins

  static std::span<const FishInfo> All() { return kFish; }
  static constexpr std::size_t kCount = kFish.size();
  // Null for anything that is not a fish id.
  static const FishInfo* Find(std::string_view id);
  // The body a run keeps for this id: the table's body index, 0 for an id not in the table.
  static int BodyIndexOf(std::string_view id);
  // The fish whose body sits at `bodyIndex` (0 to 6) among a run scene's fish bodies.
  static const FishInfo& AtBody(int bodyIndex);
  // Coins to raise a stat from `level` to the next. A level outside the range (only a hand-edited
  // save has one) is priced as the nearest end of the int range, never below the first raise.
  static int RaisePrice(int level);

  // How many fish are owned when they are exactly fish 1 to k; 0 when fish 1 is not owned or the
  // owned set has a gap.
  static int OwnedInOrder(const SaveData& save);
  // The fish the next spin unlocks: fish k+1 when fish 1 to k are owned (k from 1 to 6); null
  // when all are owned or the owned set is not a run from fish 1.
  static const FishInfo* NextToUnlock(const SaveData& save);
};

}  // namespace game
