#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CountingDisplay.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vec.h"
#include "run/player/PlayerState.h"
#include "run/player/PlayerStatus.h"
#include "run/player/PlayerVulnerability.h"
#include "run/player/PowerupUsage.h"

struct SaveData;

namespace plat {
class Image;
class ParticleEffect;
class SoundSource;
class SpriteRenderer;
}  // namespace plat

namespace game {

class CoinDuckManager;
class GameplayProgression;
class GunMechanism;
class TimeScaleManager;

// The player fish, the object tagged "Player". It stays at one x while the stage scrolls past and
// only moves up and down: it speeds up upwards while the screen is held and downwards once it is
// let go, is braked smoothly near the top and the bottom of its depth band, tilts with its speed and
// sinks back on its own from the top. A camera follows it on the fixed step. Contacts with other
// bodies are settled by their tag, and the fish launches the falcon rockets.
//
// Lengths are world units, up is +y, speeds units per second, angles degrees. "Scene" fields are
// set by the stage builder.
class PlayerManager : public plat::Component {
 public:
  PlayerManager();

  // ---- look, camera and the other objects it works with
  plat::Ref<plat::SoundSource> audioMan;  // on the object tagged "AudioMan", found at start
  plat::ObjectRef attackPos;              // scene: where boss hits show their effect
  plat::Vec3 kapowPos{};                  // attackPos's place, refreshed each frame
  plat::ObjectRef healthbarScriptObj;     // the object tagged "Healthbar"
  float refillGunSpeed1 = 1.0f;           // fill-speed levels of the two gun slots
  float refillGunSpeed2 = 1.0f;
  plat::ObjectRef TimeScaleManagerObj;    // scene
  plat::Ref<TimeScaleManager> timeScaleMgr;
  plat::Vec3 offsetCamera{};              // scene: the camera's place relative to the fish
  float smoothSpeedCamera = 0.1f;         // scene: share of the camera's way covered per fixed step
  plat::ObjectRef mainCamera;             // scene
  std::vector<std::string> subTextures;   // scene: two pictures per skin
  plat::Ref<plat::SpriteRenderer> subRenderer;  // scene
  // ---- the depth band and the feel of the movement (scene)
  float minDepth = 3.0f;          // the top of the band
  float maxDepth = -3.0f;         // the bottom of the band
  float maxRotation = 20.0f;      // the tilt at a vertical speed of maxVerticalSpeed
  float maxVerticalSpeed = 8.0f;  // vertical acceleration, and the scale of the braking
  float depthEdge = 1.0f;         // thickness of the braking zones
  plat::Ref<plat::ParticleEffect> bubbles;         // scene
  plat::Ref<plat::ParticleEffect> reviveParticle;  // scene
  // ---- state
  PlayerStatus playerStatus = PlayerStatus::MovingDown;
  PlayerState playerState = PlayerState::Enabled;
  PlayerVulnerability playerVulnerability = PlayerVulnerability::Disabled;
  PowerupUsage powerupUsage = PowerupUsage::Disabled;
  int currentSkinID = 0;
  float speed = 0.0f;
  float newSpeed = 0.0f;        // the braking limit computed last
  float rotationDiv = 1.0f;     // maxVerticalSpeed / maxRotation
  plat::Vec3 newRotation{};     // only z is ever non-zero
  float distanceToMax = 0.0f;   // height above the bottom
  float distanceToMin = 0.0f;   // distance below the top
  plat::Vec2 startingPos{};
  std::string damagedAnimatorName;  // the hurt animation state; the scene's stands for unknown fish
  GunMechanism* gunMech = nullptr;  // on this object: goes with it
  plat::Ref<CoinDuckManager> coinDuckMgr;
  int fishHealthMultiplierUnAdj = 0;   // health level from the save record
  float fishHealthMultiplierAdj = 0.0f;  // boss-contact damage factor of that level
  int fishAttackMultiplier = 0;        // attack level from the save record (the boss reads it)
  SaveData* saveData = nullptr;
  plat::Ref<GameplayProgression> gprog;

  // ---- contacts and the falcon rocket (scene: sounds are clip names)
  std::string playerHitEnemy;
  std::string playerHitFood;
  std::string playerHitCoin;
  std::string playerHitBoss;
  const plat::Template* coinParticle = nullptr;
  const plat::Template* Kapow = nullptr;
  const plat::Template* foodParticle = nullptr;
  const plat::Template* bloodParticle = nullptr;
  const plat::Template* rocketFalcon = nullptr;
  plat::Vec2 bulletpos{};
  std::string regularRocketSFX;
  float fireRate = 0.5f;            // least game time between two launches
  double nextfire = 0.0;            // game time before which no rocket may go
  plat::Ref<plat::Image> falconGunFillBtn;  // the rocket control's fill
  int falconFillerValue = 100;      // rocket readiness, 0 to 100
  float falconCountDuration = 2.0f;

  // ---- hooks
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnTriggerEnter(plat::GameObject& other) override;

  // ---- movement and states
  void UpdateInput(bool inputActive);
  void Sink();
  void MovePlayerDown();
  void EnableSubmarine();
  void Reset();
  void SpeedUpTheGameplay();
  void SpeedNormalTheGameplay();
  // Timed routines, started under their own names.
  void ReviveProcess();
  void EnableVulnerability(float duration);
  // Sets fishHealthMultiplierAdj from fishHealthMultiplierUnAdj; a level outside 1 to 8 leaves it.
  void AdjustFishHealthMult();
  // The hurt animation state a fish of that name plays (its identity); empty for an unknown fish.
  static std::string_view HurtStateOf(std::string_view fishName);

  // ---- rockets
  void FireFalcon();
  void fire();
  void RefillFalcon(int amount);
  void FalconCountTo(int target);

  // ---- removal of touched bodies
  plat::Routine destroyOperation(plat::ObjectRef obj, float delayTime);
  void DestroyAfterXSeconds(plat::GameObject& obj, float second);

 private:
  plat::Routine Revive();
  plat::Routine CountToVulnerable(float duration);
  void FindSceneObjects();
  void TakeFishIdentity();
  void UpdateSpeed();
  void BrakeAtTop();
  void BrakeAtBottom();
  void MoveAndTilt();
  void CheckDepth();
  void MeasureDistances();
  bool MayLaunch() const;
  void ShowSubTexture();
  void PlayOn(plat::GameObject* object, const std::string& state) const;
  void PlaySound(const std::string& clip) const;
  void Spawn(const plat::Template* effect, plat::Vec3 at) const;
  void ReduceHealthBy(float amount) const;

  void HitByEnemy(plat::GameObject& enemy);
  void EatFood(plat::GameObject& food);
  void HitByBoss();
  void TakeDuck(plat::GameObject& duck);
  void TakeCoin(plat::GameObject& coin);

  CountingDisplay falconCount_{*this, "FalconCountTo"};
};

}  // namespace game
