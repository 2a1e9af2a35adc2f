/*
 * Each frame moves the base point pos through SwimStroke and destroys the swimmer once it is past
 * the edge it heads for, with exceptions picked by object name. Contacts are sorted by tag:
 * projectiles are spent on obstacles but kill other swimmers, and an Enemy also dies on a visible
 * shield. Both deadly contacts end in Die, which switches the component off before the delayed
 * removal.
 */
#include "run/world/FishMoveLeft.h"

#include "core/CoinDuckManager.h"
#include "platform/engine/Engine.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/world/SwimmerLook.h"

namespace game {
namespace {

constexpr float kLeftExit = -11.0f;
constexpr float kRightExit = 14.0f;
constexpr plat::Vec3 kShipRestart{-14.1f, 3.72f, 0.0f};
constexpr double kDyingSeconds = 0.2;
constexpr int kCoinsForAShotEnemy = 5;

bool IsProjectile(const plat::GameObject& other) {
  return other.CompareTag("BulletGun1") || other.CompareTag("BulletGun2") || other.CompareTag("Falcon");
}

}  // namespace

void FishMoveLeft::OnStart() {
  CoinDuckManagerObj = engine().FindWithTag("CoinDuckManager");
  coinDuckMgr = CoinDuckManagerObj ? CoinDuckManagerObj->GetComponent<CoinDuckManager>() : nullptr;
  pos = transform().position;
  localScale = transform().scale;
  resetShip = false;
}

void FishMoveLeft::OnUpdate() {
  transform().scale = localScale;
  if (facingRight) {
    TravelRight();
  } else {
    TravelLeft();
  }
}

void FishMoveLeft::TravelLeft() {
  SwimStroke{moveSpeed, frequency, magnitude}.Swim(gameObject(), pos, false);
  // The exit is tested on the wobbling position after the move. An object named "crane" is exempt
  // and keeps travelling past the edge.
  if (transform().position.x < kLeftExit && gameObject().Name() != "crane") engine().Destroy(gameObject());
}

void FishMoveLeft::TravelRight() {
  const float x = transform().position.x;
  if (x > kRightExit) {
    if (gameObject().Name() == "cargoship") {
      transform().position = kShipRestart;
      // The base point must jump together with the position, because Swim rebuilds the position
      // from pos and would otherwise put the ship back at the right edge.
      pos = kShipRestart;
    } else {
      engine().Destroy(gameObject());
    }
  } else if (x < kRightExit) {
    SwimStroke{moveSpeed, frequency, magnitude}.Swim(gameObject(), pos, true);
  }
}

void FishMoveLeft::OnCollisionEnter(plat::GameObject& other) {
  if (!IsProjectile(other)) return;
  if (gameObject().CompareTag("obstacle")) {
    // Obstacles cannot be shot: the bullet is spent on them.
    SwimmerLook::Tint(other, SwimmerLook::kHitRed);
    engine().Destroy(other, kDyingSeconds);
    return;
  }
  Die();
  // Coins are paid only for a shot Enemy; one that dies on the shield never gets here. Without a
  // manager the swimmer still dies, but nothing is paid.
  if (gameObject().CompareTag("Enemy") && coinDuckMgr) {
    coinDuckMgr->AddCoin(kCoinsForAShotEnemy);
    coinDuckMgr->CoinCollected += kCoinsForAShotEnemy;
  }
}

void FishMoveLeft::OnTriggerEnter(plat::GameObject& other) {
  if (!other.CompareTag("playerShield") || !gameObject().CompareTag("Enemy")) return;
  plat::GameObject* shield = engine().FindWithTag("playerShield");
  if (!shield || !SwimmerLook::Visible(*shield)) return;
  if (auto* animator = shield->GetComponent<plat::Animator>()) animator->Play("playerShieldDeactivated");
  Die();
}

void FishMoveLeft::Die() {
  SetEnabled(false);
  SwimmerLook::Tint(gameObject(), SwimmerLook::kHitRed);
  engine().Destroy(gameObject(), kDyingSeconds);
}

}  // namespace game
