#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace game {

class PlayerManager;

// The run's steering area: a press anywhere on it (that no control above took) makes the fish
// rise, the release lets it sink. Sits on an object with a PressArea.
class InputManager : public plat::Component {
 public:
  static constexpr float kHighestPressY = 2.5f;  // presses with the fish at or above this are ignored

  plat::ObjectRef player;               // the object tagged "Player", found at start
  PlayerManager* playerManager = nullptr;

  void OnStart() override;

  void Pressed();
  void Released();
};

}  // namespace game
