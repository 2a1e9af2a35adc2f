#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/CountingDisplay.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vec.h"

namespace plat {
class Image;
class SoundSource;
}  // namespace plat

namespace game {

class GameplayProgression;
class PlayerManager;

// The boss, on the boss body (the child of a boss template's root, tagged "Boss"). It charges at
// the fish at random real-time intervals (to the "attackPos" point, which each charge sets to the
// fish's height as it begins) and swims back, takes damage from bullets
// and rockets by the level tables, shows its health on its bar, and once its health is gone
// plays its death, hands the run back to the progression and removes its whole template copy.
// The body's name says which boss it is; a name outside the five takes no damage.
class BossAttackScript : public plat::Component {
 public:
  BossAttackScript();

  plat::Ref<plat::SoundSource> audioMan;
  std::string playerHitBoss;  // template: the sound of a bullet hit
  std::string bossChargeSfx;  // template: the boss's roar as a charge begins
  std::string splashSfx;      // template: the water it throws up
  float speed = 6.0f;         // template: units per second of game time, there and back
  plat::ObjectRef target;     // the point tagged "attackPos" (at z = 0), at the fish's height
  plat::Vec3 semula{};        // the return point: where the latest charge began
  int gun1MultiplierUnAdj = 0;
  int gun2MultiplierUnAdj = 0;
  float gun1MultiplierAdj = 0.0f;
  float gun2MultiplierAdj = 0.0f;
  float bossStrength = 1.3f;
  // template: shows bossHealthAmount as a share of the health the boss started with (100 by default)
  plat::Ref<plat::Image> bossHealthbar;
  const plat::Template* collideParticle = nullptr;
  float bossHealthAmount = 100.0f;
  float countDuration = 0.5f;  // game seconds a health change takes to show
  float targetLerp = 0.0f;
  bool isBossDie = false;
  plat::Signal defeated;  // raised once, in the frame its health is found gone
  std::array<int, 4> bossAttackDelay{5, 9, 12, 15};  // only the first three are drawn
  bool attack = false;  // charging
  bool run = false;     // charging or swimming back
  bool shake = false;   // the next charge shakes the camera
  plat::Ref<GameplayProgression> gprog;
  plat::Ref<PlayerManager> player;
  float infiniteGunDmgMultiplier = 0.0f;  // the rocket's factor, from the fish's attack level

  // The factor of a level (gun damage or fish attack); a level of 0 or below leaves `factor`.
  static void AdjustFactor(int level, float& factor);

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(plat::GameObject& other) override;

  void AttackPlayer();
  void reduceBossHealth(float amount);
  void ActivateBoss(bool param);

 private:
  plat::Routine goAttack();
  plat::Routine wait();
  plat::Routine BossDie();
  void Defeated();
  void StopRunning();
  void StartDying();
  void reduceHealth(float amount);
  void AimAtPlayer();
  void MoveTowards(plat::Vec3 goal);
  bool At(plat::Vec3 goal) const;
  void ShakeTheStage() const;
  void SetAnimating(bool on) const;
  void PlayState(std::string_view state) const;
  float DamageOf(const plat::GameObject& projectile) const;

  float fullHealth_ = 100.0f;  // bossHealthAmount at the start: a full bar
  CountingDisplay reduce_{*this, "reduce"};
};

}  // namespace game
