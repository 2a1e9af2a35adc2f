#pragma once

#include "platform/engine/Component.h"

class GameDataManager;

namespace game {

// The persistent manager that carries the save manager through every scene change and keeps the
// screen awake while the game runs. Made in the start-up scene; a copy that a later scene brings
// removes its own object at creation. Every part of the game reaches the save record as
// GlobalManager::Instance->DATA->SaveData().
class GlobalManager : public plat::Component {
 public:
  // The live copy; null until the first copy is made and again once it is gone.
  static GlobalManager* Instance;

  GameDataManager* DATA = nullptr;  // set in the scene: the save manager made with this copy

  void OnCreate() override;
  void OnDestroy() override;

  void SingletonChecker();
};

}  // namespace game
