/*
 * Drops coins or ducks into the stage at random intervals for as long as it lives. The start picks
 * one of the two kinds by `isDuck`, and each spawn then schedules the next of its kind, so a
 * spawner never switches over.
 */
#include "run/world/CoinSpawnerRandom.h"

#include "platform/engine/Engine.h"

namespace game {
namespace {

constexpr int kCoinSecondsMin = 15;
constexpr int kCoinSecondsEnd = 30;  // exclusive: 15 to 29
constexpr int kDuckSecondsMin = 25;
constexpr int kDuckSecondsEnd = 45;  // exclusive: 25 to 44
constexpr float kCoinX = 10.0f;
constexpr float kCoinLowestY = -2.7f;
constexpr float kCoinHighestY = 1.3f;
constexpr plat::Vec3 kDuckPlace{8.6f, 4.58f, 0.0f};

}  // namespace

CoinSpawnerRandom::CoinSpawnerRandom() {
  // Invoke looks these operations up by name, so the strings here and in the calls below must stay
  // the same.
  DefineOperation("RandomSpawnCoin", [this] { RandomSpawnCoin(); });
  DefineOperation("RandomSpawnDuck", [this] { RandomSpawnDuck(); });
}

void CoinSpawnerRandom::OnStart() {
  // Both waits are drawn whatever the spawner makes, so the random sequence does not depend on it.
  RandomSec = engine().random().Range(kCoinSecondsMin, kCoinSecondsEnd);
  RandomSec2 = engine().random().Range(kDuckSecondsMin, kDuckSecondsEnd);
  if (isDuck) {
    Invoke("RandomSpawnDuck", RandomSec2);
  } else {
    Invoke("RandomSpawnCoin", RandomSec);
  }
}

void CoinSpawnerRandom::RandomSpawnCoin() {
  // Drawn even without a coin template, and before the next wait; moving either draw would change
  // the random sequence.
  RandomizeY = engine().random().Range(kCoinLowestY, kCoinHighestY);
  if (coinToSpawn) engine().Instantiate(*coinToSpawn, {kCoinX, RandomizeY, 0.0f});
  RandomSec = engine().random().Range(kCoinSecondsMin, kCoinSecondsEnd);
  Invoke("RandomSpawnCoin", RandomSec);
}

void CoinSpawnerRandom::RandomSpawnDuck() {
  if (duckToSpawn) engine().Instantiate(*duckToSpawn, kDuckPlace);
  RandomSec2 = engine().random().Range(kDuckSecondsMin, kDuckSecondsEnd);
  // Outside the template check, so the chain goes on even when there is nothing to spawn; without
  // this call the first duck would be the last.
  Invoke("RandomSpawnDuck", RandomSec2);
}

}  // namespace game
