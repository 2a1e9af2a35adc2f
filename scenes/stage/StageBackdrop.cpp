#include "scenes/stage/StageBackdrop.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/render/WaterSurface.h"
#include "run/world/FishMoveLeft.h"
#include "scenes/stage/ParallaxLayer.h"
#include "scenes/stage/StageData.h"
#include "scenes/stage/StageLayout.h"

namespace scenes {
namespace {

struct LayerLook {
  const char* name;
  float share;  // of the swim speed: far things drift slower
  int order;    // the near layer (the sea floor) is in front of the swimmers
};

constexpr LayerLook kLayers[] = {{"far", 0.2f, -30}, {"mid", 0.5f, -20}, {"near", 1.0f, 20}};
constexpr int kTilesPerLayer = 3;
constexpr int kWaterOrder = 25;
constexpr int kShipOrder = -10;
constexpr float kShipSpeed = 1.1f;

void AddLayer(plat::Engine& engine, const StageData& stage, const LayerLook& layer) {
  for (int tile = 0; tile < kTilesPerLayer; ++tile) {
    plat::GameObject& object = engine.CreateObject(std::string(layer.name) + "Layer");
    object.transform().position = {StageLayout::kTileWidth * static_cast<float>(tile - 1),
                                   StageLayout::kBackdropCentreY, 0.0f};
    auto& sprite = object.AddComponent<plat::SpriteRenderer>();
    sprite.picture = "art/stage/" + stage.art + "/" + layer.name;
    sprite.size = {StageLayout::kTileWidth, StageLayout::kTileHeight};
    sprite.order = layer.order;
    auto& drift = object.AddComponent<ParallaxLayer>();
    drift.speed = StageLayout::kSwimSpeed * layer.share;
    drift.tileWidth = StageLayout::kTileWidth;
    drift.tiles = kTilesPerLayer;
  }
}

void AddWater(plat::Engine& engine, const StageData& stage) {
  plat::GameObject& object = engine.CreateObject("WaterZ");
  object.SetTag("WaterZ");
  object.transform().position = {0.0f, StageLayout::kSurface, 0.0f};
  auto& water = object.AddComponent<plat::WaterSurface>();
  water.width = 30.0f;
  water.depth = 1.2f;
  water.color = stage.water;
  water.order = kWaterOrder;
}

// The ship sails right along the surface and comes round again from the left for ever.
void AddCargoship(plat::Engine& engine) {
  plat::GameObject& ship = engine.CreateObject("cargoship");
  ship.transform().position = {-6.0f, 3.72f, 0.0f};
  auto& sprite = ship.AddComponent<plat::SpriteRenderer>();
  sprite.picture = "art/world/cargoship";
  sprite.size = {8.2f, 3.6f};
  // Its water line (0.7 above the hull's bottom) sits on the surface, above the ship's place.
  sprite.pivot = {0.5f, (0.7f - (StageLayout::kSurface - 3.72f)) / 3.6f};
  sprite.order = kShipOrder;
  auto& sail = ship.AddComponent<game::FishMoveLeft>();
  sail.facingRight = true;
  sail.moveSpeed = kShipSpeed;
  sail.frequency = 1.3f;
  sail.magnitude = 0.04f;
}

// The crane stands on the quay where the run starts and is left behind with it.
void AddCrane(plat::Engine& engine) {
  plat::GameObject& crane = engine.CreateObject("crane");
  crane.transform().position = {2.5f, StageLayout::kSurface, 0.0f};
  auto& sprite = crane.AddComponent<plat::SpriteRenderer>();
  sprite.picture = "art/world/crane";
  sprite.size = {4.2f, 6.2f};
  sprite.pivot = {0.5f, 0.0f};
  sprite.order = -15;
  auto& drift = crane.AddComponent<game::FishMoveLeft>();
  drift.moveSpeed = StageLayout::kSwimSpeed * 0.5f;  // with the quay of the middle layer
  drift.magnitude = 0.0f;
}

}  // namespace

void AddStageBackdrop(plat::Engine& engine, const StageData& stage) {
  for (const LayerLook& layer : kLayers) AddLayer(engine, stage, layer);
  AddWater(engine, stage);
  AddCargoship(engine);
  if (stage.crane) AddCrane(engine);
}

}  // namespace scenes
