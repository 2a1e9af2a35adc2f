#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The status entry and the two level bars of the gun shown in the shop's gun tab. The tab sets
// the levels and the buy status; the bars follow the levels every frame, and ChangeGun shows the
// entry of the status: 1 the use control (owned, in no slot), 2 the in-use marker (in a slot),
// 3 the buy control with the price (not owned). Any other status changes nothing.
class UpgradeHandler : public plat::Component {
 public:
  static constexpr int kOwnedFree = 1;
  static constexpr int kInUse = 2;
  static constexpr int kNotOwned = 3;

  int FillSpeedFillAmount = 0;  // the levels to show
  int DamageFillAmount = 0;
  int GunBuyStatus = 0;
  std::array<plat::ObjectRef, 3> GunBuyStatusBtn{};  // set in the scene, in status order
  std::vector<plat::ObjectRef> FillSpeed;            // set in the scene: the bar segments, eight each
  std::vector<plat::ObjectRef> Damage;

  UpgradeHandler();
  void OnUpdate() override;

  void ChangeGun();
};

}  // namespace game
