/*
 * Turns presses of the fire controls into gun bursts and rocket launches. For a gun, MayFire
 * decides first, then the fish's GunMechanism is asked to fire and one charge goes. Rockets have
 * no count here and pass straight to PlayerManager.
 */
#include "run/weapons/FireGunScript.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/ui/Label.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"

namespace game {

FireGunScript::FireGunScript() {
  DefineOperation("FireGun1", [this] { FireGun1(); });
  DefineOperation("FireGun2", [this] { FireGun2(); });
  DefineOperation("FireFalcon", [this] { FireFalcon(); });
}

void FireGunScript::OnStart() {
  Player = engine().FindWithTag("Player");
  playMan = Player ? Player->GetComponent<PlayerManager>() : nullptr;
  playerObj = Player;
  gprog = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  gun1Amount = kStartingCharges;
  gun2Amount = kStartingCharges;
  ShowCounts();
}

// GunMechanism raises these counts directly when it refills a full gauge, so the labels are
// rewritten each frame to show it.
void FireGunScript::OnUpdate() { ShowCounts(); }

bool FireGunScript::MayFire(int charges) const {
  // Testing playerObj here lets FireGun1 and FireGun2 use it unchecked. A height of exactly 1.0
  // already refuses.
  return charges >= 1 && gprog && gprog->CanAttack && playerObj && playerObj->WorldPosition().y < 1.0f;
}

void FireGunScript::FireGun1() {
  if (!MayFire(gun1Amount)) return;
  if (auto* guns = playerObj->GetComponent<GunMechanism>()) guns->FireGunSlot1();
  gun1Amount -= 1;
  ShowCounts();
}

void FireGunScript::FireGun2() {
  if (!MayFire(gun2Amount)) return;
  if (auto* guns = playerObj->GetComponent<GunMechanism>()) guns->FireGunSlot2();
  gun2Amount -= 1;
  ShowCounts();
}

void FireGunScript::FireFalcon() {
  if (playMan) playMan->FireFalcon();
}

void FireGunScript::ShowCounts() {
  if (gun1AmountTx) gun1AmountTx->text = std::to_string(gun1Amount);
  if (gun2AmountTx) gun2AmountTx->text = std::to_string(gun2Amount);
}

}  // namespace game
