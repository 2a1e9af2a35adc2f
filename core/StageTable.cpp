/*
 * Finds stages by id or scene and derives their load operation names.
 */
#include "core/StageTable.h"

#include <cctype>

#include "core/TableRows.h"

namespace game {

const StageInfo* StageTable::Find(std::string_view id) {
  return FindRow(All(), &StageInfo::id, id);
}

const StageInfo* StageTable::FindByScene(std::string_view scene) {
  return FindRow(All(), &StageInfo::scene, scene);
}

std::string StageTable::LoadOperation(const StageInfo& stage) {
  std::string name = "Load" + std::string(stage.id);
  // Index 4 is the first letter after "Load", so "sphinxOase" gives "LoadSphinxOase"; toupper
  // needs the unsigned char cast for negative values.
  name[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[4])));
  return name;
}

}  // namespace game
