#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Template.h"

namespace game {

// Makes the run's swimmers at the right edge of the stage at a steady pace, on game time. The
// progression stops it while a boss is announced and fought, and starts it again afterwards.
// Lives on the object tagged "FishSpawner".
class FishSpawner : public plat::Component {
 public:
  FishSpawner();

  // Set in the scene. Only the first 2, 3, 4 or 6 entries can be drawn (see DrawableCount).
  std::vector<const plat::Template*> spawnees;
  plat::ObjectRef spawnPos;  // every swimmer takes this point's rotation
  float spawnYPos = 0.0f;    // redrawn every frame
  int FishProgress = 0;      // set in the scene
  int randomInt = 0;         // the index drawn last

  // How many entries of `spawnees` a FishProgress value makes drawable.
  static int DrawableCount(int fishProgress);

  void StopSpawn();
  void StartSpawn();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void SpawnRandom();
};

}  // namespace game
