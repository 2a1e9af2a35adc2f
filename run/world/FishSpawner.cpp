/*
 * A repeating named operation makes one random swimmer per call, at a fixed x and at the height
 * OnUpdate drew last. StopSpawn cancels that operation by name and StartSpawn queues it again, so
 * the name must match the one registered in the constructor.
 */
#include "run/world/FishSpawner.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace game {
namespace {

constexpr double kFirstSpawnDelay = 1.0;
constexpr double kSpawnPeriod = 1.5;
constexpr float kSpawnX = 10.0f;
constexpr float kLowestSpawnY = -1.2f;
constexpr float kHighestSpawnY = 2.0f;

}  // namespace

FishSpawner::FishSpawner() { DefineOperation("SpawnRandom", [this] { SpawnRandom(); }); }

int FishSpawner::DrawableCount(int fishProgress) {
  switch (fishProgress) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 6;
    default: return 4;
  }
}

void FishSpawner::OnStart() { StartSpawn(); }

void FishSpawner::StopSpawn() { CancelInvoke("SpawnRandom"); }

// The first swimmer comes 1 s after the start and the next ones every 1.5 s, so at 1, 2.5 and 4 s.
void FishSpawner::StartSpawn() {
  spawnYPos = 0.0f;
  InvokeRepeating("SpawnRandom", kFirstSpawnDelay, kSpawnPeriod);
}

void FishSpawner::OnUpdate() { spawnYPos = engine().random().Range(kLowestSpawnY, kHighestSpawnY); }

void FishSpawner::SpawnRandom() {
  // A list shorter than the table asks for draws from what it has; an empty one makes nothing.
  const int drawable = std::min(DrawableCount(FishProgress), static_cast<int>(spawnees.size()));
  if (drawable <= 0) return;
  // The draw must stay below drawable to be a valid index: FishProgress 3 allows 6, but a list of
  // 4 limits it to 0 to 3.
  randomInt = engine().random().Range(0, drawable);
  const plat::Template* swimmer = spawnees[static_cast<std::size_t>(randomInt)];
  if (!swimmer) return;
  const float rotation = spawnPos ? spawnPos->WorldRotation() : 0.0f;
  engine().Instantiate(*swimmer, {kSpawnX, spawnYPos, 0.0f}, rotation);
}

}  // namespace game
