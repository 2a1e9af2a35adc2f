#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace game {

// A second camera with its own animation that can take over from the stage's main camera for a
// close-up, and hand back.
class DieKamerii : public plat::Component {
 public:
  plat::ObjectRef MainCamera;  // set in the scene: the object with the stage's main camera

  DieKamerii();

  void Activate();
  void Deactive();
};

}  // namespace game
