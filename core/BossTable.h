#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/TableRows.h"
#include "platform/engine/Vec.h"

namespace game {

// One boss: its name (the name of its body in the stage, and of its art), the title on its health
// bar, its size in world units, how fast it charges, and the animation states its body plays when
// hit and when beaten.
struct BossInfo {
  std::string_view name;
  std::string_view title;
  plat::Vec2 size;
  float speed;
  std::string_view hitState;
  std::string_view deathState;
};

// The bosses of the game in the order the progression draws from. Each stage leads with a boss of
// its own and draws the others in this order after it, coming round to the start.
class BossTable {
 private:
  static constexpr std::array kBosses{
      BossInfo{"Fangtooth", "Fangtooth", {3.6f, 2.6f}, 7.0f, "fangtoothAttacked", "fangtoothDie"},
      BossInfo{"bumbBumb", "Bumb Bumb", {3.3f, 3.0f}, 6.0f, "bumbBumbAttack", "bumbBumbDie"},
      BossInfo{"grunge", "Grunge", {4.0f, 2.3f}, 5.5f, "grungeAttacked", "grungeDie"},
      BossInfo{"kampang", "Kampang", {3.6f, 2.9f}, 8.0f, "kampangAttacked", "kampangDie"},
      BossInfo{"Squid", "Squid", {4.0f, 3.0f}, 6.5f, "squidAttacked", "squidDie"},
  };

 public:
  static constexpr std::size_t kCount = kBosses.size();

  static constexpr std::span<const BossInfo> All() { return kBosses; }
  // The row of a boss name; kCount for anything that is not a boss.
  static constexpr std::size_t FindIndex(std::string_view name) { return RowIndex(All(), &BossInfo::name, name); }
  // Null for anything that is not a boss name.
  static constexpr const BossInfo* Find(std::string_view name) { return FindRow(All(), &BossInfo::name, name); }
  // The `position`th boss (from 0) a stage that leads with `leadBoss` draws from.
  static const BossInfo& InDrawOrder(std::string_view leadBoss, std::size_t position) {
    return kBosses[(FindIndex(leadBoss) + position) % kCount];
  }
};

}  // namespace game
