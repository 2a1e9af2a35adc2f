#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/save/SaveData.h"

namespace game {

// One of the five stages: its id (what PassData.stageSelected holds), its run scene and its two
// fields in the save record.
struct StageInfo {
  int number;  // 1 to 5, in map order
  std::string_view id;
  std::string_view scene;
  SaveBoolean SaveData::*unlocked;
  SaveInt32 SaveData::*distance;  // best distance in metres
};

// The stages of the game, in map order.
class StageTable {
 public:
  static std::span<const StageInfo> All() { return kStages; }
  // Null for anything that is not a stage id.
  static const StageInfo* Find(std::string_view id);
  static const StageInfo* FindByScene(std::string_view scene);

 private:
  static constexpr std::array<StageInfo, 5> kStages{{
      {1, "portOfSouthampton", "6Gameplay_1PortOfSouthampton", &SaveData::portOfSouthampton_unlocked,
       &SaveData::portOfSouthampton_distance},
      {2, "arthurLake", "6Gameplay_2ArthurLake", &SaveData::arthurLake_unlocked, &SaveData::arthurLake_distance},
      {3, "sphinxOase", "6Gameplay_3SphinxOase", &SaveData::sphinxOase_unlocked, &SaveData::sphinxOase_distance},
      {4, "sonOfKrakatoa", "6Gameplay_4SonOfKrakatoa", &SaveData::sonOfKrakatoa_unlocked,
       &SaveData::sonOfKrakatoa_distance},
      {5, "frozenIceCube", "6Gameplay_5FrozenIceCube", &SaveData::frozenIceCube_unlocked,
       &SaveData::frozenIceCube_distance},
  }};
};

}  // namespace game
