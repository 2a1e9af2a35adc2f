#include "core/StageTable.h"

#include <algorithm>

namespace game {

const StageInfo* StageTable::Find(std::string_view id) {
  const auto found = std::ranges::find(kStages, id, &StageInfo::id);
  return found == kStages.end() ? nullptr : &*found;
}

const StageInfo* StageTable::FindByScene(std::string_view scene) {
  const auto found = std::ranges::find(kStages, scene, &StageInfo::scene);
  return found == kStages.end() ? nullptr : &*found;
}

}  // namespace game
