#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Label;
}  // namespace plat

namespace game {

class GameplayProgression;
class PlayerManager;

// The charge counts of the two gun slots and the presses of their fire controls, on the object
// tagged "FireGun". A press spends one charge and asks the slot for a burst while a boss may be
// attacked and the fish is low enough; the charge is spent whether or not the slot fires.
class FireGunScript : public plat::Component {
 public:
  static constexpr int kStartingCharges = 2;

  FireGunScript();

  plat::Ref<plat::Label> gun1AmountTx;  // scene
  plat::Ref<plat::Label> gun2AmountTx;
  int gun1Amount = kStartingCharges;
  int gun2Amount = kStartingCharges;
  plat::ObjectRef Player;
  plat::Ref<PlayerManager> playMan;
  plat::ObjectRef playerObj;
  plat::Ref<GameplayProgression> gprog;

  void OnStart() override;
  void OnUpdate() override;

  // Bound to the controls tagged "gun1Btn" and "gun2Btn", and to the rocket control.
  void FireGun1();
  void FireGun2();
  void FireFalcon();

 private:
  bool MayFire(int charges) const;
  void ShowCounts();
};

}  // namespace game
