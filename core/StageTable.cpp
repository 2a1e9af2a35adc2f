#include "core/StageTable.h"

#include <algorithm>
#include <cctype>

namespace game {

const StageInfo* StageTable::Find(std::string_view id) {
  const auto found = std::ranges::find(kStages, id, &StageInfo::id);
  return found == kStages.end() ? nullptr : &*found;
}

const StageInfo* StageTable::FindByScene(std::string_view scene) {
  const auto found = std::ranges::find(kStages, scene, &StageInfo::scene);
  return found == kStages.end() ? nullptr : &*found;
}

std::string StageTable::LoadOperation(const StageInfo& stage) {
  std::string name = "Load" + std::string(stage.id);
  name[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
  return name;
}

}  // namespace game
