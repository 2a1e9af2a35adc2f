#pragma once

#include <array>

#include "meta/panels/PanelRows.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The shop's three panels: guns, the egg and power-ups, bound as "GunOpen", "GunClose",
// "GunDeactive", and likewise "Egg..." and "PowerUp...". Each opens over the darkening overlay
// with its back control and closes through PanelPair (out-animations, hidden half a second later).
// The egg panel opens on the wheel each time, ready for the next spin (the wheel on the object
// tagged "BonusBoard").
class ItemsPanelHandler : public plat::Component {
 public:
  // Set in the scene.
  plat::ObjectRef blackPanel;
  plat::ObjectRef PanelGun;
  plat::ObjectRef PanelEgg;
  plat::ObjectRef PanelPowerUp;
  plat::ObjectRef GunBackBtn;
  plat::ObjectRef EggBackBtn;
  plat::ObjectRef PowerUpBackBtn;

  ItemsPanelHandler();

 private:
  static const std::array<PanelRow<ItemsPanelHandler>, 3> kPanels;

  void ReadyTheWheel();
};

}  // namespace game
