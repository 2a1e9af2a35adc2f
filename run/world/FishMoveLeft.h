#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "run/world/SwimStroke.h"

namespace game {

class CoinDuckManager;

// Moves a swimmer straight across the stage with a wobble and removes it once it has left, and
// settles what the swimmer itself does when a bullet or rocket hits it or it runs into the raised
// shield. Food, enemies, obstacles, pickups and passing things ("cargoship", "crane") carry it.
//
// Switching the component off (SetEnabled(false)) stops the swimmer where it is; the contact rules
// of the player fish and the hits below do that to a swimmer that is about to go.
class FishMoveLeft : public plat::Component {
 public:
  plat::ObjectRef CoinDuckManagerObj;  // found when the swimmer first runs
  plat::Ref<CoinDuckManager> coinDuckMgr;
  float moveSpeed = 5.0f;
  float frequency = 20.0f;
  float magnitude = 0.5f;
  bool facingRight = false;
  plat::Vec3 pos{};          // the base point of the travel, without the wobble
  plat::Vec2 localScale{1.0f, 1.0f};
  bool resetShip = false;

  // The rest of the travel as the scene sets it; `pos` and `localScale` come from the object.
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(plat::GameObject& other) override;
  void OnTriggerEnter(plat::GameObject& other) override;

 private:
  void TravelLeft();
  void TravelRight();
  // Stops, turns red and goes 0.2 s of game time later.
  void Die();
};

}  // namespace game
