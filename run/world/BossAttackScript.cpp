#include "run/world/BossAttackScript.h"

#include <algorithm>
#include <string_view>

#include "core/BossTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/physics/Collider2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/WaterSurface.h"
#include "platform/present/ui/Image.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "run/weapons/MoveTowards.h"

namespace game {
namespace {

// Can be this small because a move lands exactly on its goal once the rest of the way fits in one
// step.
constexpr float kOnPoint = 0.00001f;
constexpr int kDrawnDelays = 3;          // the fourth entry of bossAttackDelay is never drawn
constexpr double kPauseAtPlayer = 0.2;   // real seconds
constexpr double kDeathLead = 1.0;       // real seconds from the death to its state
constexpr double kDeathTail = 2.0;       // real seconds from the state to the hand-over
constexpr float kShakeAmount = 1.0f;
constexpr float kShakeSeconds = 2.0f;
constexpr float kSplashX = 0.0f;
constexpr float kSplashVelocity = 0.75f;
constexpr float kRocketDamage = 10.0f;   // x factor x boss strength
constexpr float kBulletShare = 2.5f;     // a bullet takes a 2.5th of a rocket at the same factor

}  // namespace

BossAttackScript::BossAttackScript() {
  DefineOperation("AttackPlayer", [this] { AttackPlayer(); });
}

// Levels 1 to 5 pick entries 0 to 4 and higher levels count as 5: level 3 gives 1.5, level 9 gives
// 2.5. The factors in the header start at 0, so a slot left at level 0 deals no damage.
void BossAttackScript::AdjustFactor(int level, float& factor) {
  static constexpr std::array<float, 5> kFactors{1.0f, 1.25f, 1.5f, 2.0f, 2.5f};
  if (level <= 0) return;
  factor = kFactors[static_cast<std::size_t>(std::min(level, 5) - 1)];
}

void BossAttackScript::OnStart() {
  plat::Engine& world = engine();
  audioMan = plat::FindComponentWithTag<plat::SoundSource>(world, "AudioMan");
  shake = true;
  isBossDie = false;
  // Only a positive health replaces the default, which keeps the bar's division in OnUpdate away
  // from zero.
  if (bossHealthAmount > 0.0f) fullHealth_ = bossHealthAmount;
  auto* playerObject = world.FindWithTag("Player");
  // The levels are copied once, so the gun slots must be configured before this start; a later
  // change there does not reach the boss.
  if (auto* guns = playerObject ? playerObject->GetComponent<GunMechanism>() : nullptr) {
    gun1MultiplierUnAdj = guns->gun1DamageMultiplier;
    gun2MultiplierUnAdj = guns->gun2DamageMultiplier;
  }
  player = playerObject ? playerObject->GetComponent<PlayerManager>() : nullptr;
  if (player) AdjustFactor(player->fishAttackMultiplier, infiniteGunDmgMultiplier);
  AdjustFactor(gun1MultiplierUnAdj, gun1MultiplierAdj);
  AdjustFactor(gun2MultiplierUnAdj, gun2MultiplierAdj);
  attack = false;
  run = false;
  target = world.FindWithTag("attackPos");
  gprog = plat::FindComponentWithTag<GameplayProgression>(world, "gprog");
  if (gprog) bossStrength = gprog->bossStrength;
  StartRoutine("goAttack", goAttack());
}

// Counted from one AttackPlayer to the next, whatever the boss is doing meanwhile.
plat::Routine BossAttackScript::goAttack() {
  while (true) {
    // The range leaves out its end, so the index is 0, 1 or 2 and the default waits are 5, 9 or 12
    // seconds.
    const auto drawn = static_cast<std::size_t>(engine().random().Range(0, kDrawnDelays));
    co_await plat::WaitRealSeconds(bossAttackDelay[drawn]);
    AttackPlayer();
  }
}

// Only false has an effect: it starts the attack loop, while true does nothing.
void BossAttackScript::ActivateBoss(bool param) {
  if (!param) StartRoutine("goAttack", goAttack());
}

void BossAttackScript::AttackPlayer() {
  if (isBossDie) return;
  semula = gameObject().WorldPosition();
  AimAtPlayer();
  attack = true;
  run = true;
}

// The charge ends in front of the fish at the height the fish has as the charge begins, and the
// end point stays there until the next charge: a fish that stays put is hit, one that swims off
// once the boss sets off gets away.
void BossAttackScript::AimAtPlayer() {
  plat::GameObject* goal = target.Get();
  if (!goal || !player) return;
  plat::Vec3 end = goal->WorldPosition();
  end.y = player->gameObject().WorldPosition().y;
  goal->SetWorldPosition(end);
}

void BossAttackScript::OnUpdate() {
  if (attack && run) {
    SetAnimating(false);
    if (const auto* goal = target.Get()) MoveTowards(goal->WorldPosition());
    if (gprog) gprog->CanAttack = false;
    // A charge drawn while the game stands still (a ran-out or pause panel: the draws run on real
    // time) waits there without a sound; it shakes the stage once the boss really sets off.
    if (shake && engine().TimeScale() > 0.0f) {
      ShakeTheStage();
      shake = false;
    }
    if (const auto* goal = target.Get(); goal && At(goal->WorldPosition())) {
      attack = false;
      StartRoutine("wait", wait());
      StopRunning();
    }
  } else if (run) {
    MoveTowards(semula);
    if (At(semula)) {
      SetAnimating(true);
      shake = true;
      if (gprog) gprog->CanAttack = true;
      StopRunning();
    }
  }
  // A template with another health than 100 still starts full and empties with its last point.
  if (bossHealthbar) bossHealthbar->fillShare = std::clamp(bossHealthAmount / fullHealth_, 0.0f, 1.0f);
  if (bossHealthAmount <= 0.0f && !isBossDie) Defeated();
}

// The frame its health is found gone: no more hits, and its death starts now, or once the boss
// stops (a boss beaten in a charge finishes it).
void BossAttackScript::Defeated() {
  isBossDie = true;
  if (auto* area = gameObject().GetComponent<plat::Collider2D>()) area->SetEnabled(false);
  defeated.Raise();
  if (!run) StartDying();
}

// At the point of a charge, or back where it began.
void BossAttackScript::StopRunning() {
  run = false;
  if (isBossDie) StartDying();
}

void BossAttackScript::StartDying() {
  if (!IsRoutineRunning("BossDie")) StartRoutine("BossDie", BossDie());
}

plat::Routine BossAttackScript::wait() {
  co_await plat::WaitRealSeconds(kPauseAtPlayer);
  run = true;
}

plat::Routine BossAttackScript::BossDie() {
  co_await plat::WaitRealSeconds(kDeathLead);
  if (const BossInfo* boss = BossTable::Find(gameObject().Name())) PlayState(boss->deathState);
  co_await plat::WaitRealSeconds(kDeathTail);
  if (gprog) {
    // The two assignments after this call have the last word over anything it sets in those
    // fields.
    gprog->ContinueNextBoss();
    gprog->bossInstantiated = false;
    gprog->CanAttack = false;
  }
  // The body is normally a child, so its parent goes with it; a body without a parent removes just
  // itself.
  plat::GameObject* root = gameObject().Parent() ? gameObject().Parent() : &gameObject();
  engine().Destroy(*root);
}

void BossAttackScript::OnTriggerEnter(plat::GameObject& other) {
  const bool rocket = other.CompareTag("Falcon");
  if (!rocket && !other.CompareTag("BulletGun1") && !other.CompareTag("BulletGun2")) return;
  const BossInfo* boss = BossTable::Find(gameObject().Name());
  // A body whose name is not in the boss table leaves before the projectile is destroyed, so the
  // shot is not used up.
  if (!boss) return;
  if (!rocket && audioMan && !playerHitBoss.empty()) audioMan->PlayOneShot(playerHitBoss);
  PlayState(boss->hitState);
  engine().Destroy(other);
  if (collideParticle) engine().Instantiate(*collideParticle, other.WorldPosition());
  reduceHealth(DamageOf(other));
}

// With level 3 (1.5) and strength 1.3 a rocket takes 1.5 x 10 x 1.3 = 19.5, and a bullet 19.5 /
// 2.5 = 7.8.
float BossAttackScript::DamageOf(const plat::GameObject& projectile) const {
  if (projectile.CompareTag("Falcon")) return infiniteGunDmgMultiplier * kRocketDamage * bossStrength;
  const float factor = projectile.CompareTag("BulletGun1") ? gun1MultiplierAdj : gun2MultiplierAdj;
  return factor * kRocketDamage * bossStrength / kBulletShare;
}

void BossAttackScript::reduceBossHealth(float amount) { reduceHealth(amount); }

// A hit starts from the health shown at that moment: the unshown rest of an earlier hit is lost.
void BossAttackScript::reduceHealth(float amount) {
  // From 100 a hit of 19.5 heads for 80.5; a second one landing while 90 is shown heads for 70.5,
  // not 61. The goal may fall below zero, which the bar clamps.
  targetLerp = bossHealthAmount - amount;
  reduce_.CountTo(bossHealthAmount, static_cast<double>(targetLerp), static_cast<double>(countDuration));
}

void BossAttackScript::MoveTowards(plat::Vec3 goal) {
  // The `game::` is needed because the member of the same name hides the free function. The step
  // is game time, so a time scale of zero leaves the boss in place.
  const plat::Vec2 next = game::MoveTowards(gameObject().WorldPosition().xy(), goal.xy(), speed * time().DeltaTime());
  gameObject().SetWorldPosition({next.x, next.y, 0.0f});
}

// Compares z as well, while MoveTowards writes z = 0, so a goal must lie at z = 0 to be reached.
bool BossAttackScript::At(plat::Vec3 goal) const { return (gameObject().WorldPosition() - goal).Length() < kOnPoint; }

void BossAttackScript::ShakeTheStage() const {
  if (auto* shaker = plat::FindComponentWithTag<plat::CameraShake>(engine(), "MainCamera")) shaker->Shake(kShakeAmount, kShakeSeconds);
  if (auto* surface = plat::FindComponentWithTag<plat::WaterSurface>(engine(), "WaterZ")) surface->Splash(kSplashX, kSplashVelocity);
  // Checked after the shake and the splash, which therefore work without a sound source.
  if (audioMan == nullptr) return;
  for (const std::string* clip : {&bossChargeSfx, &splashSfx}) {
    if (!clip->empty()) audioMan->PlayOneShot(*clip);
  }
}

void BossAttackScript::SetAnimating(bool on) const {
  if (auto* animator = gameObject().GetComponent<plat::Animator>()) animator->SetEnabled(on);
}

void BossAttackScript::PlayState(std::string_view state) const {
  if (auto* animator = gameObject().GetComponent<plat::Animator>()) animator->Play(state);
}

}  // namespace game
