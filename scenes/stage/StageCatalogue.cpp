#include "scenes/stage/StageCatalogue.h"

#include <array>
#include <cstdint>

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

// Obstacles drift with the water at the stage's own speed (the fireball flies at the fish).
SwimmerKind Obstacle(const char* stage, const char* name, plat::Vec2 size, float speed = StageLayout::kSwimSpeed) {
  return {name, "obstacle", std::string("art/stage/") + stage + "/obstacle_" + name, size, size * 0.8f, speed, 1.2f, 0.12f};
}

const std::vector<float> kObstacleHeights{-1.9f, 0.4f, 2.6f};

const std::array<StageData, 5> kStages{{
    {"6Gameplay_1PortOfSouthampton", "portOfSouthHampton", "portofsouthampton", Hex(0x5bb8f0), WithAlpha(Hex(0x2e86c1), 0.35f), 1,
     {kMinnow, kPuffer},
     {Obstacle("portofsouthampton", "buoy", {0.9f, 1.3f}), Obstacle("portofsouthampton", "anchor", {1.1f, 1.5f})},
     kObstacleHeights, true},
    {"6Gameplay_2ArthurLake", "arthurLake", "arthurlake", Hex(0x7fcff0), WithAlpha(Hex(0x2aa89a), 0.35f), 2,
     {kGuppy, kPiranha, kPuffer},
     {Obstacle("arthurlake", "log", {2.0f, 0.7f}), Obstacle("arthurlake", "rock", {1.5f, 1.1f})},
     kObstacleHeights, false},
    {"6Gameplay_3SphinxOase", "sphinxOase", "sphinxoase", Hex(0xffb56b), WithAlpha(Hex(0x1fb5c1), 0.35f), 3,
     {kSardine, kJelly, kGuppy, kPiranha, kPuffer, kShark},
     {Obstacle("sphinxoase", "column", {0.9f, 2.0f}), Obstacle("sphinxoase", "pot", {1.0f, 1.2f})},
     kObstacleHeights, false},
    {"6Gameplay_4SonOfKrakatoa", "sonOfKrakatoa", "sonofkrakatoa", Hex(0x4a2350), WithAlpha(Hex(0x44407e), 0.4f), 3,
     {kMinnow, kPiranha, kSardine, kPuffer, kGuppy, kShark},
     {Obstacle("sonofkrakatoa", "lavarock", {1.3f, 1.1f}), Obstacle("sonofkrakatoa", "fireball", {1.2f, 0.8f}, 5.5f)},
     kObstacleHeights, false},
    {"6Gameplay_5FrozenIceCube", "frozenIceCube", "frozenicecube", Hex(0x8fd0f5), WithAlpha(Hex(0x2f7fb0), 0.35f), 3,
     {kSardine, kPuffer, kJelly, kPiranha, kGuppy, kShark},
     {Obstacle("frozenicecube", "icespike", {0.9f, 1.7f}), Obstacle("frozenicecube", "iceblock", {1.3f, 1.3f})},
     kObstacleHeights, false},
}};

}  // namespace

std::span<const StageData> StageCatalogue() { return kStages; }

}  // namespace scenes
