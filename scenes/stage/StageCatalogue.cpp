#include "scenes/stage/StageCatalogue.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/StageTable.h"
#include "scenes/stage/StageLayout.h"

namespace scenes {
namespace {

constexpr plat::Color Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xffu) / 255.0f, static_cast<float>((rgb >> 8) & 0xffu) / 255.0f,
          static_cast<float>(rgb & 0xffu) / 255.0f, 1.0f};
}

constexpr plat::Color WithAlpha(plat::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// The swimmers. Touch areas are a little smaller than the pictures, so that a near miss stays one.
// Food is slower and calmer than the enemies of its size; each enemy has its own threat: the
// puffer bobs wide and slow, the piranha darts, the jellyfish drifts far up and down, the shark
// comes fast and straight.
const SwimmerKind kMinnow{"minnow", "Food", "art/swimmer/food_minnow", {0.64f, 0.4f}, {0.5f, 0.34f}, 4.0f, 7.0f, 0.22f};
const SwimmerKind kGuppy{"guppy", "Food", "art/swimmer/food_guppy", {0.76f, 0.54f}, {0.6f, 0.44f}, 3.4f, 4.5f, 0.35f};
const SwimmerKind kSardine{"sardine", "Food", "art/swimmer/food_sardine", {0.9f, 0.4f}, {0.76f, 0.32f}, 5.2f, 10.0f, 0.14f};
const SwimmerKind kPuffer{"pufferfish", "Enemy", "art/swimmer/enemy_pufferfish", {1.1f, 1.1f}, {0.84f, 0.84f}, 3.2f, 2.4f, 0.55f};
const SwimmerKind kPiranha{"piranha", "Enemy", "art/swimmer/enemy_piranha", {1.1f, 0.84f}, {0.86f, 0.6f}, 6.0f, 9.0f, 0.2f};
const SwimmerKind kJelly{"jellyfish", "Enemy", "art/swimmer/enemy_jellyfish", {1.0f, 1.3f}, {0.74f, 0.9f}, 2.6f, 1.6f, 0.9f};
const SwimmerKind kShark{"shark", "Enemy", "art/swimmer/enemy_shark", {1.64f, 0.84f}, {1.36f, 0.56f}, 7.5f, 2.5f, 0.12f};

// An obstacle of a stage, drawn from the stage's art folder. Obstacles drift with the water at
// the stage's own speed (the fireball flies at the fish).
struct ObstacleKind {
  const char* name;
  plat::Vec2 size;
  float speed = StageLayout::kSwimSpeed;
};

SwimmerKind Obstacle(std::string_view art, const ObstacleKind& kind) {
  return {kind.name, "obstacle", "art/stage/" + std::string(art) + "/obstacle_" + kind.name, kind.size, kind.size * 0.8f,
          kind.speed, 1.2f, 0.12f};
}

const std::vector<float> kObstacleHeights{-1.9f, 0.4f, 2.6f};

// What makes each stage's run differ, in the stage table's order.
struct StageMix {
  plat::Color sky;
  plat::Color water;
  int FishProgress;
  std::vector<SwimmerKind> spawnees;
  std::array<ObstacleKind, 2> obstacles;
  bool crane = false;
};

const StageMix kMixes[] = {
    {Hex(0x5bb8f0), WithAlpha(Hex(0x2e86c1), 0.35f), 1, {kMinnow, kPuffer}, {{{"buoy", {0.9f, 1.3f}}, {"anchor", {1.1f, 1.5f}}}}, true},
    {Hex(0x7fcff0), WithAlpha(Hex(0x2aa89a), 0.35f), 2, {kGuppy, kPiranha, kPuffer},
     {{{"log", {2.0f, 0.7f}}, {"rock", {1.5f, 1.1f}}}}},
    {Hex(0xffb56b), WithAlpha(Hex(0x1fb5c1), 0.35f), 3, {kSardine, kJelly, kGuppy, kPiranha, kPuffer, kShark},
     {{{"column", {0.9f, 2.0f}}, {"pot", {1.0f, 1.2f}}}}},
    {Hex(0x4a2350), WithAlpha(Hex(0x44407e), 0.4f), 3, {kMinnow, kPiranha, kSardine, kPuffer, kGuppy, kShark},
     {{{"lavarock", {1.3f, 1.1f}}, {"fireball", {1.2f, 0.8f}, 5.5f}}}},
    {Hex(0x8fd0f5), WithAlpha(Hex(0x2f7fb0), 0.35f), 3, {kSardine, kPuffer, kJelly, kPiranha, kGuppy, kShark},
     {{{"icespike", {0.9f, 1.7f}}, {"iceblock", {1.3f, 1.3f}}}}},
};
static_assert(std::size(kMixes) == game::StageTable::kCount, "one mix per stage of the stage table");

std::vector<StageData> MakeStages() {
  std::vector<StageData> stages;
  for (const game::StageInfo& row : game::StageTable::All()) {
    const StageMix& mix = kMixes[game::StageTable::IndexOf(row)];
    std::vector<SwimmerKind> obstacles;
    for (const ObstacleKind& kind : mix.obstacles) obstacles.push_back(Obstacle(row.art, kind));
    stages.push_back({std::string(row.scene), std::string(row.replay), std::string(row.art), mix.sky, mix.water,
                      mix.FishProgress, mix.spawnees, std::move(obstacles), kObstacleHeights, mix.crane});
  }
  return stages;
}

const std::vector<StageData> kStages = MakeStages();

}  // namespace

std::span<const StageData> StageCatalogue() { return kStages; }

}  // namespace scenes
