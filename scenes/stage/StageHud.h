#pragma once

namespace plat {
class Engine;
}

namespace game {
class HealthbarScript;
class PlayerManager;
}  // namespace game

namespace scenes {

// The health bar at the top left, tagged "Healthbar", with its count, its flinch, warning and idle
// states and the red low-health overlay "RedBlood" over the whole screen.
game::HealthbarScript& AddHealthbar(plat::Engine& engine);

// The falcon rocket control at the bottom right: a round control with the rocket on it and a ring
// that fills as the rocket recharges (the fish's falconGunFillBtn). A press asks the fish to fire.
void AddRocketControl(plat::Engine& engine, game::PlayerManager& fish);

// The steering area under every control: a press anywhere else makes the fish rise, the release
// lets it sink.
void AddSteeringArea(plat::Engine& engine);

}  // namespace scenes
