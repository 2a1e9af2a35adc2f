#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The next-boss distance under the meter only means something between bosses: while a boss is in
// the stage its own bar takes that place and the readout (still naming the distance that brought
// this boss) steps aside. It is on its own object, so that it keeps watching while the readout is
// hidden.
class NextBossReadout : public plat::Component {
 public:
  plat::ObjectRef readout;  // scene

  void OnUpdate() override;
};

}  // namespace game
