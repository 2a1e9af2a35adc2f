/*
 * Builds one run scene by creating engine objects and filling their components' fields from a
 * StageData. BuildStage runs in dependency order: the fade and music exist before the esc key that
 * takes them, the camera before the fish, and the fish before the rocket control, the boss, the
 * panels and the ghost. The spawner helpers turn the stage's lists into template pointers and
 * marker objects. StageObjects gathers the addresses that later steps and the caller share.
 */
#include "scenes/stage/StageBuilder.h"

#include <string>
#include <vector>

#include "core/PassData.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/present/audio/SoundSource.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/PlayerManager.h"
#include "run/world/CoinSpawnerRandom.h"
#include "run/world/FishSpawner.h"
#include "run/world/ObstacleSpawner.h"
#include "scenes/feel/Ghost.h"
#include "scenes/feel/RunFeel.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/stage/BossAndGunsContent.h"
#include "scenes/stage/PanelsContent.h"
#include "scenes/stage/StageBackdrop.h"
#include "scenes/stage/StageData.h"
#include "scenes/stage/StageHud.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StagePlayer.h"
#include "scenes/stage/StageTemplates.h"

namespace scenes {
namespace {

constexpr float kObstacleEntryX = 11.0f;  // just past the right edge
constexpr int kCoinSpawners = 3;          // each brings a coin every 15 to 29 s

// One string serves as both the object's name and its tag.
plat::GameObject& Tagged(plat::Engine& engine, const std::string& tag) {
  plat::GameObject& object = engine.CreateObject(tag);
  object.SetTag(tag);
  return object;
}

void AddFishSpawner(plat::Engine& engine, const StageData& stage) {
  auto& spawner = Tagged(engine, "FishSpawner").AddComponent<game::FishSpawner>();
  // The spawner stores addresses, so the templates must outlive it.
  for (const SwimmerKind& kind : stage.spawnees) spawner.spawnees.push_back(&StageTemplates::Swimmer(engine, kind));
  spawner.FishProgress = stage.FishProgress;
  spawner.spawnPos = &engine.CreateObject("spawnPos");
}

void AddObstacleSpawner(plat::Engine& engine, const StageData& stage) {
  auto& spawner = engine.CreateObject("ObstacleSpawner").AddComponent<game::ObstacleSpawner>();
  for (const SwimmerKind& kind : stage.obstacles) spawner.obstacles.push_back(&StageTemplates::Swimmer(engine, kind));
  // Each height becomes a marker object of its own. The heights -1.9, 0.4 and 2.6 give three
  // points at x = 11, one unit past the right edge.
  for (float height : stage.obstacleHeights) {
    plat::GameObject& point = engine.CreateObject("obstaclePoint");
    point.transform().position = {kObstacleEntryX, height, 0.0f};
    spawner.obstaclePositions.emplace_back(&point);
  }
}

void AddCoinAndDuckSpawners(plat::Engine& engine) {
  const plat::Template& coin = StageTemplates::Coin(engine);
  const plat::Template& duck = StageTemplates::Duck(engine);
  // The bound is inclusive, so four objects are made: i = 0, 1 and 2 are coin spawners, and i = 3
  // is the duck spawner with isDuck set.
  for (int i = 0; i <= kCoinSpawners; ++i) {
    plat::GameObject& object = engine.CreateObject(i < kCoinSpawners ? "CoinSpawner" : "DuckSpawner");
    auto& spawner = object.AddComponent<game::CoinSpawnerRandom>();
    spawner.coinToSpawn = &coin;
    spawner.duckToSpawn = &duck;
    spawner.isDuck = i == kCoinSpawners;
  }
}

// Falls back when there is no PassData or its choice is empty. An unknown id passes through here
// and is settled by AddPlayerFish.
std::string ChosenFish() {
  if (game::PassData::Instance && !game::PassData::Instance->fishSelected.empty()) {
    return game::PassData::Instance->fishSelected;
  }
  return "FishyBoy";
}

}  // namespace

StageObjects BuildStage(plat::Engine& engine, const StageData& stage) {
  // Only the drift layer's pairing with itself is turned off; its pairings with other layers are
  // left as they are.
  engine.System<plat::PhysicsWorld>().SetLayersMeet(StageLayout::kDriftLayer, StageLayout::kDriftLayer, false);
  StageObjects built;
  built.fade = &kit::AddFade(engine);
  built.music = &kit::AddMusic(engine, "music_run");
  kit::AddWallet(engine);
  kit::AddEscKey(engine, "gameplay", *built.fade, *built.music);
  Tagged(engine, "AudioMan").AddComponent<plat::SoundSource>();
  built.progression = &Tagged(engine, "gprog").AddComponent<game::GameplayProgression>();

  built.camera = &AddStageCamera(engine, stage);
  AddStageBackdrop(engine, stage);
  AddFishSpawner(engine, stage);
  AddObstacleSpawner(engine, stage);
  AddCoinAndDuckSpawners(engine);
  built.fish = &AddPlayerFish(engine, ChosenFish(), *built.camera);

  built.health = &AddHealthbar(engine);
  AddRocketControl(engine, *built.fish);
  AddSteeringArea(engine);
  AddBossAndGuns(engine, stage, *built.progression, built.fish->gameObject());

  RunPanelsHost host;
  host.fish = &built.fish->gameObject();
  host.camera = built.camera;
  host.fade = built.fade;
  host.music = built.music;
  host.stageText = stage.replay;
  AddRunPanels(engine, host);
  AddRunFeel(engine);
  // The ghost takes the name of the fish object, which can differ from ChosenFish() when the
  // chosen id was unknown.
  AddGhost(engine, BestRunTrack(engine, stage.scene), built.fish->gameObject().Name());
  return built;
}

}  // namespace scenes
