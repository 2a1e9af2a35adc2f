/*
 * Obstacles come from a chain that feeds itself: SpawnObstacle draws an obstacle, a pause and a
 * point, then starts a routine that waits, places the obstacle and calls SpawnObstacle again. The
 * public fields record the latest draw.
 */
#include "run/world/ObstacleSpawner.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

void ObstacleSpawner::OnStart() { SpawnObstacle(); }

void ObstacleSpawner::SpawnObstacle() {
  // An empty list would leave nothing to index, so the chain ends here and needs a new call to
  // SpawnObstacle to resume.
  if (obstacles.empty() || obstaclePositions.empty()) return;
  auto& random = engine().random();
  RandomSpawnObstacle = random.Range(0, static_cast<int>(obstacles.size()));
  RandomDelayObstacle = random.Range(0, static_cast<int>(spawnDelay.size()));
  RandomPositionObstacle = random.Range(0, static_cast<int>(obstaclePositions.size()));
  const float pause = spawnDelay[static_cast<std::size_t>(RandomDelayObstacle)];
  StartRoutine("spawnObstacle", spawnObstacle(pause, obstacles[static_cast<std::size_t>(RandomSpawnObstacle)],
                                              obstaclePositions[static_cast<std::size_t>(RandomPositionObstacle)]));
  Delay = pause;
  WhichObs = RandomSpawnObstacle;
}

plat::Routine ObstacleSpawner::spawnObstacle(float delay, const plat::Template* obstacle, plat::ObjectRef point) {
  co_await plat::WaitRealSeconds(static_cast<double>(delay));
  // The point is read when the pause is over: a point that moves carries the next obstacle with it.
  if (obstacle && point) engine().Instantiate(*obstacle, point->WorldPosition());
  // The next round is queued even when the obstacle or point was null, so one bad entry costs a
  // single turn.
  SpawnObstacle();
}

}  // namespace game
