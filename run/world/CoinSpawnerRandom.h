#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace game {

// Makes a coin now and then at the right edge, or, on a spawner marked for ducks, a duck on the
// surface. Both timers run on game time.
class CoinSpawnerRandom : public plat::Component {
 public:
  CoinSpawnerRandom();

  const plat::Template* coinToSpawn = nullptr;  // set in the scene
  const plat::Template* duckToSpawn = nullptr;  // set in the scene
  float RandomizeY = 0.0f;
  int RandomSec = 0;
  int RandomSec2 = 0;
  bool isDuck = false;  // set in the scene

  void OnStart() override;

 private:
  void RandomSpawnCoin();
  void RandomSpawnDuck();
};

}  // namespace game
