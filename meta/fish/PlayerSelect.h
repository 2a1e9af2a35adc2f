#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// In a run scene: keeps the body of the chosen fish (PassData.fishSelected) and removes the
// bodies of the others, when the scene is made, before any first frame. An id that is not a fish
// keeps the first body.
class PlayerSelect : public plat::Component {
 public:
  std::vector<plat::ObjectRef> players;  // set in the scene: the fish bodies in body-index order
  int idx = 0;                              // the body kept

  void OnCreate() override;
};

}  // namespace game
