#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace game {

class PlayerManager;

// The run's steering area: a press anywhere on it (that no control above took) makes the fish
// rise, the release lets it sink. Holding Up (W), Confirm (Enter) or a pad's A or d-pad up does
// the same, when no panel's focus takes those keys. Sits on an object with a PressArea.
class InputManager : public plat::Component {
 public:
  static constexpr float kHighestPressY = 2.5f;  // presses with the fish at or above this are ignored

  plat::ObjectRef player;               // the object tagged "Player", found at start
  plat::Ref<PlayerManager> playerManager;

  void OnStart() override;
  void OnUpdate() override;

  void Pressed();
  void Released();

 private:
  bool RiseKeyHeld() const;

  bool pointerHeld_ = false;
  bool keyHeld_ = false;
};

}  // namespace game
