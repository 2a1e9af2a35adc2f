#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/BossTable.h"
#include "core/save/SaveData.h"
#include "platform/engine/Vec.h"
#include "platform/present/text/Tr.h"

namespace game {

// One stage: everything the game knows of it, from its ids and its place on the map to its prices,
// its goal distance, the boss it leads with and its two fields in the save record. What makes its
// run scene look and play differently (sky, swimmers, obstacles) stands beside its art, in the
// scene builder's stage content, in the same order.
struct StageInfo {
  int number;             // 1, 2, .. in map order
  std::string_view id;    // what PassData.stageSelected holds, e.g. "arthurLake"
  std::string_view scene;
  std::string_view shownName;  // on the map
  std::string_view art;        // the stage's art folder under art/stage/
  std::string_view replay;     // what the finish panel's play-again control names the stage by
  plat::Vec2 island;           // the centre of its island on the 1280x720 map picture
  int coinPrice;               // 0 for the first stage, which every save owns and is never sold
  int duckPrice;
  int completeDistance;        // metres for 100% on the map
  std::string_view leadBoss;   // the first boss of the stage's draw order (a BossTable name)
  SaveBoolean SaveData::*unlocked;
  SaveInt32 SaveData::*distance;  // best distance in metres
};

// The stages of the game, in map order.
class StageTable {
 private:
  static constexpr std::array kStages{
      StageInfo{1, "portOfSouthampton", "6Gameplay_1PortOfSouthampton", plat::Tr("Port of Southampton"), "portofsouthampton",
                "portOfSouthHampton", {190.0f, 490.0f}, 0, 0, 1000, "Fangtooth", &SaveData::portOfSouthampton_unlocked,
                &SaveData::portOfSouthampton_distance},
      StageInfo{2, "arthurLake", "6Gameplay_2ArthurLake", plat::Tr("Arthur Lake"), "arthurlake", "arthurLake", {410.0f, 280.0f},
                2500, 150, 2000, "bumbBumb", &SaveData::arthurLake_unlocked, &SaveData::arthurLake_distance},
      StageInfo{3, "sphinxOase", "6Gameplay_3SphinxOase", plat::Tr("Sphinx Oase"), "sphinxoase", "sphinxOase", {640.0f, 490.0f},
                5000, 250, 3000, "grunge", &SaveData::sphinxOase_unlocked, &SaveData::sphinxOase_distance},
      StageInfo{4, "sonOfKrakatoa", "6Gameplay_4SonOfKrakatoa", plat::Tr("Son of Krakatoa"), "sonofkrakatoa", "sonOfKrakatoa",
                {870.0f, 280.0f}, 10000, 400, 4000, "kampang", &SaveData::sonOfKrakatoa_unlocked,
                &SaveData::sonOfKrakatoa_distance},
      StageInfo{5, "frozenIceCube", "6Gameplay_5FrozenIceCube", plat::Tr("Frozen Ice Cube"), "frozenicecube", "frozenIceCube",
                {1090.0f, 450.0f}, 20000, 500, 5000, "Squid", &SaveData::frozenIceCube_unlocked,
                &SaveData::frozenIceCube_distance},
  };

 public:
  static constexpr std::size_t kCount = kStages.size();

  static constexpr std::span<const StageInfo> All() { return kStages; }
  // Null for anything that is not a stage id.
  static const StageInfo* Find(std::string_view id);
  static const StageInfo* FindByScene(std::string_view scene);
  // The name of the delayed operation that loads the stage's run scene, e.g. "LoadArthurLake".
  static std::string LoadOperation(const StageInfo& stage);
  // The row index of a stage (its number minus one).
  static constexpr std::size_t IndexOf(const StageInfo& stage) { return static_cast<std::size_t>(stage.number - 1); }

 private:
  static constexpr bool WellFormed() {
    for (std::size_t i = 0; i < kStages.size(); ++i) {
      const StageInfo& stage = kStages[i];
      if (stage.number != static_cast<int>(i) + 1 || BossTable::FindIndex(stage.leadBoss) >= BossTable::kCount) return false;
      if ((i == 0) != (stage.coinPrice == 0)) return false;  // only the first stage is owned from the start
    }
    return true;
  }

  friend struct StageTableCheck;
};

struct StageTableCheck {
  static_assert(StageTable::WellFormed(), "stages are numbered 1, 2, .. in map order, each leads with a known boss, "
                                          "and only the first is free");
};

}  // namespace game
