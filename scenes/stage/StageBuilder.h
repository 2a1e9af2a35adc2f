#pragma once

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {
class GameplayProgression;
class HealthbarScript;
class PlayerManager;
}  // namespace game

namespace scenes {

struct StageData;

// What a built stage is made of, for the parts of the run that hang on it.
struct StageObjects {
  plat::GameObject* camera = nullptr;
  plat::GameObject* fade = nullptr;
  plat::GameObject* music = nullptr;
  game::GameplayProgression* progression = nullptr;
  game::PlayerManager* fish = nullptr;
  game::HealthbarScript* health = nullptr;
};

// Builds one run scene: the shared scene pieces (fade, run music, wallet, back key), the sound
// source, the progression, the camera and the stage's world, its spawners of swimmers, obstacles,
// coins and ducks, the player fish with the chosen body (PassData.fishSelected), the health bar,
// the rocket control and the steering area, then the run's panels.
StageObjects BuildStage(plat::Engine& engine, const StageData& stage);

}  // namespace scenes
