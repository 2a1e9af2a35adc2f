/*
 * Finds fish rows by id or body index, and reads from the save's unlock flags how far the player
 * has come through the table.
 */
#include "core/FishTable.h"

#include <algorithm>
#include <limits>

#include "core/TableRows.h"

namespace game {

const FishInfo* FishTable::Find(std::string_view id) {
  return FindRow(All(), &FishInfo::id, id);
}

int FishTable::BodyIndexOf(std::string_view id) {
  const FishInfo* fish = Find(id);
  return fish == nullptr ? 0 : fish->bodyIndex;
}

// Multiplied in 64 bits so that a high level cannot overflow before the clamp; level 0 or below
// costs the same as level 1.
int FishTable::RaisePrice(int level) {
  const std::int64_t price = std::int64_t{level} * kPricePerLevel;
  return static_cast<int>(std::clamp<std::int64_t>(price, kPricePerLevel, std::numeric_limits<int>::max()));
}

const FishInfo& FishTable::AtBody(int bodyIndex) {
  const FishInfo* found = FindRow(All(), &FishInfo::bodyIndex, bodyIndex);
  return found != nullptr ? *found : kFish.front();
}

int FishTable::OwnedInOrder(const SaveData& save) {
  int owned = 0;
  while (owned < static_cast<int>(kFish.size()) && save.*kFish[static_cast<std::size_t>(owned)].unlocked) ++owned;
  // Unlocked, locked, unlocked gives 0, not 1.
  for (std::size_t later = static_cast<std::size_t>(owned); later < kFish.size(); ++later) {
    if (save.*kFish[later].unlocked) return 0;  // a gap: no row of the wheel's table fits
  }
  return owned;
}

const FishInfo* FishTable::NextToUnlock(const SaveData& save) {
  const int owned = OwnedInOrder(save);
  // The count is also the index of the next row, so a full table has none; 0 means none owned or a
  // gap.
  if (owned == 0 || owned == static_cast<int>(kFish.size())) return nullptr;
  return &kFish[static_cast<std::size_t>(owned)];
}

}  // namespace game
