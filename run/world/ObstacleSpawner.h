#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Template.h"

namespace game {

// Puts an obstacle at one of the scene's points after a long random pause, for the whole run.
// The pauses run on real time, so obstacles keep coming while the game is stopped (they stand
// still until it runs again).
class ObstacleSpawner : public plat::Component {
 public:
  // Set in the scene; neither may be empty for anything to appear.
  std::vector<const plat::Template*> obstacles;
  std::vector<plat::ObjectRef> obstaclePositions;

  const std::array<float, 3> spawnDelay{15.0f, 25.0f, 35.0f};
  int RandomSpawnObstacle = 0;
  int RandomDelayObstacle = 0;
  int RandomPositionObstacle = 0;
  float Delay = 0.0f;
  int WhichObs = 0;

  void SpawnObstacle();

  void OnStart() override;

 private:
  plat::Routine spawnObstacle(float delay, const plat::Template* obstacle, plat::ObjectRef point);
};

}  // namespace game
