/*
 * Steers the fish and settles what it touches. Each frame the status picks controlled movement or
 * sinking, the depth check may then change the status for the next frame, and the rocket button's
 * fill is refreshed. Presses arrive through UpdateInput, which changes the status alone, so they
 * take effect at the next update. Contacts are sorted by tag into damage, food, ducks and coins
 * and passed on to the health bar, the guns, the wallet and the save record. OnStart must run
 * first: it finds those objects and derives the tilt divisor and the boss damage factor.
 */
#include "run/player/PlayerManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/CoinDuckManager.h"
#include "core/FishTable.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/SaturatingAdd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/anim/Tween.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/TimeScaleManager.h"
#include "run/player/HealthbarScript.h"
#include "run/weapons/GunMechanism.h"
#include "run/world/FishMoveLeft.h"
#include "run/world/SwimmerLook.h"

namespace game {
namespace {

// Boss-contact damage factor by health level 1 to 8: a sturdier fish takes less.
constexpr std::array<float, 8> kHealthLevelFactors{2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.2f, 1.2f, 1.2f};

// Multiplied by maxVerticalSpeed, which serves both as the acceleration and as the speed at which
// braking begins.
constexpr float kSinkingShare = -0.6f;        // sinking falls at six tenths of the acceleration
constexpr float kSinkEndsAbove = 0.1f;        // a sink that starts this close to the bottom ends
constexpr float kSinkBrakesBelow = 0.5f;      // ... and is braked twice as hard this close
constexpr float kTopCheckMargin = 0.2f;       // sinking starts this far below the top
constexpr float kLaunchBelowY = 1.0f;
constexpr float kRocketAhead = 1.0f;
constexpr float kFoodRefill = 10.0f;
constexpr int kCoinValue = 2;
constexpr float kHealthShownAttacked = 20.0f;  // at or below this the bar no longer flinches at a boss
constexpr double kTouchedBodyLingers = 0.2;
constexpr float kCoinLingers = 1.0f;
constexpr float kSpeedUpScale = 2.0f;
constexpr double kSpeedUpSeconds = 3.0;
constexpr plat::Vec3 kSubmarineMove{0.4f, 0.2f, 0.0f};
constexpr double kMoveSeconds = 0.5;
constexpr double kRevivePause = 0.5;

// Null when there is no global manager or data yet; the callers then skip their save fields.
SaveData* TheSaveData() {
  if (!GlobalManager::Instance || !GlobalManager::Instance->DATA) return nullptr;
  return GlobalManager::Instance->DATA->SaveData();
}

}  // namespace


// SpeedUpTheGameplay asks for SpeedNormalTheGameplay by this same string, so a renamed operation
// has to be renamed there too.
PlayerManager::PlayerManager() {
  DefineOperation("EnableSubmarine", [this] { EnableSubmarine(); });
  DefineOperation("Reset", [this] { Reset(); });
  DefineOperation("SpeedUpTheGameplay", [this] { SpeedUpTheGameplay(); });
  DefineOperation("SpeedNormalTheGameplay", [this] { SpeedNormalTheGameplay(); });
  DefineOperation("ReviveProcess", [this] { ReviveProcess(); });
  DefineOperation("MovePlayerDown", [this] { MovePlayerDown(); });
  DefineOperation("FireFalcon", [this] { FireFalcon(); });
}

// ---- creation ----------------------------------------------------------------------------------

void PlayerManager::OnStart() {
  audioMan = plat::FindComponentWithTag<plat::SoundSource>(engine(), "AudioMan");
  newRotation = {};
  // Reset puts the fish back here.
  startingPos = transform().position.xy();
  // These stay at 1 when the object has no gun component.
  refillGunSpeed1 = 1.0f;
  refillGunSpeed2 = 1.0f;
  playerStatus = PlayerStatus::MovingDown;
  playerState = PlayerState::Enabled;
  if (bubbles) bubbles->Play();
  playerVulnerability = PlayerVulnerability::Disabled;
  powerupUsage = PowerupUsage::Disabled;
  // Speed divided by this gives the tilt, so full speed tilts by exactly maxRotation. With a speed
  // of 8 and a rotation of 40 the divisor is 0.2, and a speed of 4 tilts by 20. Neither setting
  // may be 0.
  rotationDiv = maxVerticalSpeed / maxRotation;
  FindSceneObjects();
  // The gun component on this object has taken its levels already: it was added first.
  gunMech = gameObject().GetComponent<GunMechanism>();
  if (gunMech) {
    refillGunSpeed1 = static_cast<float>(gunMech->gun1RefillSpeedMultiplier);
    refillGunSpeed2 = static_cast<float>(gunMech->gun2RefillSpeedMultiplier);
  }
  // The order matters: the identity step reads the save record, and the adjustment reads the
  // health level that step stores.
  saveData = TheSaveData();
  TakeFishIdentity();
  AdjustFishHealthMult();
}

void PlayerManager::FindSceneObjects() {
  timeScaleMgr = TimeScaleManagerObj ? TimeScaleManagerObj->GetComponent<TimeScaleManager>() : nullptr;
  coinDuckMgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  gprog = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  healthbarScriptObj = engine().FindWithTag("Healthbar");
}

std::string_view PlayerManager::HurtStateOf(std::string_view fishName) {
  const FishInfo* identity = FishTable::Find(fishName);
  return identity ? identity->damagedState : std::string_view{};
}

void PlayerManager::TakeFishIdentity() {
  // The object's name is the key into the fish table, so renaming the object changes its levels
  // and its hurt animation.
  const FishInfo* identity = FishTable::Find(gameObject().Name());
  if (!identity) {
    // 0 lies outside levels 1 to 8, so the adjustment that follows leaves the factor as it was.
    fishHealthMultiplierUnAdj = 0;
    return;
  }
  damagedAnimatorName = std::string(identity->damagedState);
  if (!saveData) return;
  fishAttackMultiplier = saveData->*identity->attack;
  fishHealthMultiplierUnAdj = saveData->*identity->health;
}

void PlayerManager::AdjustFishHealthMult() {
  // Level 3 takes index 2, a factor of 1.6; a level outside the table changes nothing.
  if (fishHealthMultiplierUnAdj < 1 || fishHealthMultiplierUnAdj > static_cast<int>(kHealthLevelFactors.size())) return;
  fishHealthMultiplierAdj = kHealthLevelFactors[static_cast<std::size_t>(fishHealthMultiplierUnAdj - 1)];
}

// ---- movement ----------------------------------------------------------------------------------

void PlayerManager::OnUpdate() {
  // Kept up to date here because a boss contact spawns its effect at this position.
  if (attackPos) kapowPos = attackPos->WorldPosition();
  if (playerState == PlayerState::Enabled) {
    if (playerStatus == PlayerStatus::MovinUp || playerStatus == PlayerStatus::MovingDown) {
      MeasureDistances();
      UpdateSpeed();
      MoveAndTilt();
    } else if (playerStatus == PlayerStatus::Sinking) {
      Sink();
    }
    // Runs after the move, so a fish that has just come near the top starts sinking on the next
    // frame.
    CheckDepth();
  }
  if (engine().input().KeyPressedThisFrame(plat::Key::Space) && MayLaunch()) {
    nextfire = time().gameTime + static_cast<double>(fireRate);
    fire();
  }
  // A full count of 100 gives exactly 1, which is what MayLaunch compares with; 99 still refuses a
  // launch.
  if (falconGunFillBtn) falconGunFillBtn->fillShare = static_cast<float>(falconFillerValue) / 100.0f;
}

// Height grows upwards, so minDepth is the top and maxDepth the bottom, and both distances are
// positive between them. With a top of 3, a bottom of -4 and the fish at 1, distanceToMax is 5 and
// distanceToMin is 2.
void PlayerManager::MeasureDistances() {
  const float y = transform().position.y;
  distanceToMax = y - maxDepth;
  distanceToMin = minDepth - y;
}

void PlayerManager::UpdateSpeed() {
  const float dt = time().DeltaTime();
  // Only one limit applies in a step: the one ahead of the fish is looked at first.
  if (playerStatus == PlayerStatus::MovinUp) {
    speed += maxVerticalSpeed * dt;
    if (distanceToMin < depthEdge) {
      BrakeAtTop();
    } else if (distanceToMax < depthEdge) {
      BrakeAtBottom();
    }
  } else {
    speed -= maxVerticalSpeed * dt;
    if (distanceToMax < depthEdge) {
      BrakeAtBottom();
    } else if (distanceToMin < depthEdge) {
      BrakeAtTop();
    }
  }
}

// Caps the upward speed in proportion to the distance left, reaching 0 at the top. With a full
// speed of 8 and an edge of 1, a fish 0.25 below the top may rise at 2 at most. A falling fish has
// a negative speed and passes through the cap unchanged.
void PlayerManager::BrakeAtTop() {
  newSpeed = maxVerticalSpeed * (minDepth - transform().position.y) / depthEdge;
  speed = std::min(speed, newSpeed);
}

// The mirror image: the limit is negative, so the larger value is the slower fall. With the same
// numbers, 0.5 above the bottom gives -4, and a speed of -6 becomes -4.
void PlayerManager::BrakeAtBottom() {
  newSpeed = maxVerticalSpeed * (maxDepth - transform().position.y) / depthEdge;
  speed = std::max(speed, newSpeed);
}

void PlayerManager::MoveAndTilt() {
  // The tilt comes from the speed after braking, so the fish levels out as it nears a limit.
  newRotation.z = speed / rotationDiv;
  transform().rotation = newRotation.z;
  transform().position.y += speed * time().DeltaTime();
}

void PlayerManager::Sink() {
  const float heightAboveBottom = transform().position.y - maxDepth;
  // The distance to the top is the one measured in the last controlled step.
  if (distanceToMin < depthEdge) BrakeAtTop();
  if (heightAboveBottom > kSinkEndsAbove) {
    // The share is negative, so this pulls the speed down.
    speed += maxVerticalSpeed * time().DeltaTime() * kSinkingShare;
    if (heightAboveBottom < kSinkBrakesBelow) {
      // Not divided by depthEdge: at 0.5 above the bottom the limit is the full falling speed, at
      // 0.25 half of it.
      newSpeed = 2.0f * maxVerticalSpeed * (maxDepth - transform().position.y);
      speed = std::max(speed, newSpeed);
    }
    MoveAndTilt();
  } else {
    // Near the bottom the fish makes no move in this frame; the controlled descent takes over in
    // the next one.
    playerStatus = PlayerStatus::MovingDown;
    playerState = PlayerState::Enabled;
  }
}

// With a top of 3 the border lies at 2.8. While the fish is at or above it, the status is set back
// to Sinking each frame, so a press there can't make it rise. `inBottom` is true anywhere below
// that border, not just near the bottom.
void PlayerManager::CheckDepth() {
  const bool nearTop = transform().position.y >= minDepth - kTopCheckMargin;
  if (gprog) gprog->inBottom = !nearTop;
  if (nearTop) playerStatus = PlayerStatus::Sinking;
}

// Makes one extra downward step at once. UpdateSpeed chooses its direction by the status, so the
// status is switched for the step and then put back.
void PlayerManager::MovePlayerDown() {
  const PlayerStatus status = playerStatus;
  playerStatus = PlayerStatus::MovingDown;
  MeasureDistances();
  UpdateSpeed();
  MoveAndTilt();
  playerStatus = status;
}

// A rising fish turns down on any call, press or release; an idle or falling one reacts to a press
// only. Callers should therefore report changes, not repeat a held press.
void PlayerManager::UpdateInput(bool inputActive) {
  switch (playerStatus) {
    case PlayerStatus::Idle:
      if (inputActive) playerStatus = PlayerStatus::MovinUp;
      break;
    case PlayerStatus::MovinUp:
      playerStatus = PlayerStatus::MovingDown;
      break;
    case PlayerStatus::MovingDown:
      if (inputActive) playerStatus = PlayerStatus::MovinUp;
      break;
    case PlayerStatus::Sinking:
      // Ends the sinking only: the fish goes on falling under control until the next press.
      playerStatus = PlayerStatus::MovingDown;
      break;
    case PlayerStatus::Crashed:
    case PlayerStatus::PlayerMaxHeight:
      break;
  }
}

void PlayerManager::OnFixedUpdate() {
  if (!mainCamera) return;
  const plat::Vec3 fish = transform().position;
  const plat::Vec3 target{offsetCamera.x, fish.y + offsetCamera.y, fish.z + offsetCamera.z};
  plat::Vec3& camera = mainCamera->transform().position;
  // Covers a fixed share of the remaining way in each fixed step: with 0.125 and a gap of 8 the
  // camera moves 1, then 0.875. The clamp keeps it from overshooting the target. Its x stays bound
  // to the offset, since the target takes only height and depth from the fish.
  camera = camera + (target - camera) * std::clamp(smoothSpeedCamera, 0.0f, 1.0f);
}

// ---- the player's other operations -------------------------------------------------------------

void PlayerManager::ShowSubTexture() {
  // Skin 0 takes picture 1 and skin 3 takes picture 7. A negative id becomes a huge index and
  // fails the bounds test.
  const auto index = static_cast<std::size_t>(2 * currentSkinID + 1);
  if (subRenderer && index < subTextures.size()) subRenderer->picture = subTextures[index];
}

void PlayerManager::EnableSubmarine() {
  playerStatus = PlayerStatus::Idle;
  playerState = PlayerState::Enabled;
  playerVulnerability = PlayerVulnerability::Enabled;
  powerupUsage = PowerupUsage::Enabled;
  ShowSubTexture();
  if (bubbles) bubbles->Play();
  plat::Tween::MoveBy(gameObject(), kSubmarineMove, kMoveSeconds);
}

void PlayerManager::Reset() {
  playerStatus = PlayerStatus::Idle;
  playerState = PlayerState::Disabled;
  playerVulnerability = PlayerVulnerability::Disabled;
  powerupUsage = PowerupUsage::Disabled;
  newRotation = {};
  transform().rotation = 0.0f;
  ShowSubTexture();
  if (bubbles) {
    bubbles->Stop();
    bubbles->Clear();
  }
  transform().position = {startingPos.x, startingPos.y, 0.0f};
}

// Writes the manager's field, not the engine's time scale; the return to 1 is booked by name.
void PlayerManager::SpeedUpTheGameplay() {
  if (timeScaleMgr) timeScaleMgr->TimeScale = kSpeedUpScale;
  Invoke("SpeedNormalTheGameplay", kSpeedUpSeconds);
}

void PlayerManager::SpeedNormalTheGameplay() {
  if (timeScaleMgr) timeScaleMgr->TimeScale = 1.0f;
}

void PlayerManager::ReviveProcess() { StartRoutine("ReviveProcess", Revive()); }

plat::Routine PlayerManager::Revive() {
  ShowSubTexture();
  if (reviveParticle) reviveParticle->Play();
  newRotation = {};
  transform().rotation = 0.0f;
  // The fish rises by its present height above the bottom: with a bottom of -4, a fish at -3 moves
  // up 1 to -2, and one exactly at the bottom stays there.
  const float rise = std::fabs(transform().position.y - maxDepth);
  plat::Tween::MoveBy(gameObject(), {0.0f, rise, 0.0f}, kMoveSeconds);
  // As long as the move itself, so control comes back when the rise is over. Power-ups follow
  // after a second pause.
  co_await plat::WaitSeconds(kRevivePause);
  playerStatus = PlayerStatus::Idle;
  playerState = PlayerState::Enabled;
  playerVulnerability = PlayerVulnerability::Enabled;
  if (bubbles) bubbles->Play();
  co_await plat::WaitSeconds(kRevivePause);
  powerupUsage = PowerupUsage::Enabled;
  if (reviveParticle) reviveParticle->Clear();
}

void PlayerManager::EnableVulnerability(float duration) {
  StartRoutine("EnableVulnerability", CountToVulnerable(duration));
}

plat::Routine PlayerManager::CountToVulnerable(float duration) {
  // The count stands still while the fish is switched off.
  float counter = 0.0f;
  while (counter < 1.0f) {
    // Counts the share of the duration that has passed: with 2 seconds and frames of 0.02 each
    // frame adds 0.01, about 100 frames in all. The duration must be above 0.
    if (playerState == PlayerState::Enabled) counter += time().DeltaTime() / duration;
    co_await plat::NextFrame();
  }
  playerVulnerability = PlayerVulnerability::Enabled;
}

// ---- contacts ----------------------------------------------------------------------------------

void PlayerManager::OnTriggerEnter(plat::GameObject& other) {
  if (other.CompareTag("Enemy") || other.CompareTag("obstacle")) {
    HitByEnemy(other);
  } else if (other.CompareTag("Food")) {
    EatFood(other);
  } else if (other.CompareTag("Boss")) {
    HitByBoss();
  } else if (other.CompareTag("Duck")) {
    TakeDuck(other);
  } else if (other.CompareTag("Coin")) {
    TakeCoin(other);
  }
}

void PlayerManager::HitByEnemy(plat::GameObject& enemy) {
  PlaySound(playerHitEnemy);
  // Stops the body where it was touched, so that the tint can be seen before it is removed.
  if (auto* motion = enemy.GetComponent<FishMoveLeft>()) motion->SetEnabled(false);
  SwimmerLook::Tint(enemy, SwimmerLook::kHitRed);
  PlayOn(&gameObject(), damagedAnimatorName);
  Spawn(bloodParticle, enemy.WorldPosition());
  StartRoutine("destroyOperation", destroyOperation(&enemy, static_cast<float>(kTouchedBodyLingers)));
  PlayOn(engine().FindWithTag("Healthbar"), "healthbarAttacked");
  const float strength = gprog ? gprog->bossStrengthIncrease : 0.5f;
  // The damage shrinks as the strength grows: 0.5 gives 5 / 0.7, about 7.1, and 1.8 gives 2.5. The
  // added 0.2 keeps the divisor above 0 at a strength of 0.
  ReduceHealthBy(5.0f / (strength + 0.2f));
}

void PlayerManager::EatFood(plat::GameObject& food) {
  PlaySound(playerHitFood);
  if (auto* motion = food.GetComponent<FishMoveLeft>()) motion->SetEnabled(false);
  SwimmerLook::Tint(food, SwimmerLook::kEatenYellow);
  Spawn(foodParticle, food.WorldPosition());
  StartRoutine("destroyOperation", destroyOperation(&food, static_cast<float>(kTouchedBodyLingers)));
  // At a refill speed of 1 this adds 10. The first gun is refilled by any food, the second only
  // when one was selected for the run.
  if (gunMech) gunMech->RefillGun1(refillGunSpeed1 * kFoodRefill);
  if (saveData) saveData->fishAte = SaturatingAdd(saveData->fishAte, 1);
  if (gunMech && PassData::Instance && !PassData::Instance->gun2Selected.empty()) {
    gunMech->RefillGun2(refillGunSpeed2 * kFoodRefill);
  }
}

void PlayerManager::HitByBoss() {
  plat::GameObject* shield = engine().FindWithTag("playerShield");
  // A visible shield takes the whole hit: the return skips the hurt animation, the effects and the
  // damage.
  if (shield && SwimmerLook::Visible(*shield)) {
    PlaySound(playerHitBoss);
    PlayOn(shield, "playerShieldDeactivated");
    return;
  }
  plat::GameObject* healthbar = engine().FindWithTag("Healthbar");
  const auto* bar = healthbar ? healthbar->GetComponent<HealthbarScript>() : nullptr;
  if (bar && static_cast<float>(bar->HealthbarAmount) > kHealthShownAttacked) PlayOn(healthbar, "healthbarAttacked");
  PlaySound(playerHitBoss);
  PlayOn(&gameObject(), damagedAnimatorName);
  Spawn(Kapow, kapowPos);
  Spawn(bloodParticle, gameObject().WorldPosition());
  const float strength = gprog ? gprog->bossStrengthIncrease : 0.5f;
  // Unlike an enemy's hit, this grows with the strength: a factor of 1.6 at 0.5 takes 8, at 1.0 it
  // takes 16.
  ReduceHealthBy(fishHealthMultiplierAdj * (strength * 10.0f));
}

void PlayerManager::TakeDuck(plat::GameObject& duck) {
  PlaySound(playerHitCoin);
  PlayOn(&duck, "DuckHit");
  if (coinDuckMgr) {
    // The wallet and the run's own tally are raised separately and have to stay in step; the coins
    // below do the same.
    coinDuckMgr->AddDuck(1);
    ++coinDuckMgr->DuckCollected;
  }
  if (GlobalManager::Instance && GlobalManager::Instance->DATA) GlobalManager::Instance->DATA->SaveGameData(false);
}

void PlayerManager::TakeCoin(plat::GameObject& coin) {
  PlaySound(playerHitCoin);
  PlayOn(&coin, "coinTake");
  Spawn(coinParticle, gameObject().WorldPosition());
  DestroyAfterXSeconds(coin, kCoinLingers);
  if (coinDuckMgr) {
    coinDuckMgr->AddCoin(kCoinValue);
    coinDuckMgr->CoinCollected += kCoinValue;
  }
  if (saveData) saveData->coinTaken = SaturatingAdd(saveData->coinTaken, kCoinValue);
}

// Takes a reference that is tested again after the wait, because the object may have been
// destroyed in the meantime.
plat::Routine PlayerManager::destroyOperation(plat::ObjectRef obj, float delayTime) {
  co_await plat::WaitSeconds(static_cast<double>(delayTime));
  if (obj) engine().Destroy(*obj.Get());
}

void PlayerManager::DestroyAfterXSeconds(plat::GameObject& obj, float second) {
  engine().Destroy(obj, static_cast<double>(second));
}

// Looks the bar up on each call; without one the hit costs nothing.
void PlayerManager::ReduceHealthBy(float amount) const {
  if (auto* bar = plat::FindComponentWithTag<HealthbarScript>(engine(), "Healthbar")) bar->ReduceHealth(amount);
}

// ---- rockets -----------------------------------------------------------------------------------

bool PlayerManager::MayLaunch() const {
  // A launch needs the delay to be over, the fish below 1 and a completely full button. Without a
  // button no rocket can be launched.
  return time().gameTime > nextfire && transform().position.y < kLaunchBelowY && falconGunFillBtn &&
         falconGunFillBtn->fillShare == 1.0f;
}

void PlayerManager::FireFalcon() {
  if (!MayLaunch()) return;
  if (saveData) saveData->rocketFired = SaturatingAdd(saveData->rocketFired, 1);
  // MayLaunch reads this time, so the next launch has to wait for fireRate as well as for the
  // refill.
  nextfire = time().gameTime + static_cast<double>(fireRate);
  fire();
}

void PlayerManager::fire() {
  const plat::Vec3 fish = transform().position;
  bulletpos = {fish.x + kRocketAhead, fish.y};
  Spawn(rocketFalcon, {bulletpos.x, bulletpos.y, 0.0f});
  if (auto* sound = plat::FindComponentWithTag<plat::SoundSource>(engine(), "AudioMan")) sound->PlayOneShot(regularRocketSFX);
  // Has to be 0 before the refill call, which does nothing otherwise.
  falconFillerValue = 0;
  // Emptied at once instead of at the next update, so a second launch in the same frame is
  // refused.
  if (falconGunFillBtn) falconGunFillBtn->fillShare = 0.0f;
  RefillFalcon(100);
}

void PlayerManager::RefillFalcon(int amount) {
  // A count only starts from empty, so a running one is never restarted.
  if (falconFillerValue == 0) FalconCountTo(amount);
}

void PlayerManager::FalconCountTo(int target) {
  // The count raises falconFillerValue over the set duration, and OnUpdate turns it into the
  // button's fill.
  falconCount_.CountTo(falconFillerValue, target, static_cast<double>(falconCountDuration));
}

// ---- small helpers -----------------------------------------------------------------------------

void PlayerManager::PlayOn(plat::GameObject* object, const std::string& state) const {
  // A missing object or animator is skipped, so callers can pass the result of a tag search
  // directly.
  if (auto* animator = object ? object->GetComponent<plat::Animator>() : nullptr) animator->Play(state);
}

void PlayerManager::PlaySound(const std::string& clip) const {
  if (audioMan && !clip.empty()) audioMan->PlayOneShot(clip);
}

// Effects are optional: an unset template spawns nothing.
void PlayerManager::Spawn(const plat::Template* effect, plat::Vec3 at) const {
  if (effect) engine().Instantiate(*effect, at);
}

}  // namespace game
