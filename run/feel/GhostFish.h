#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "run/feel/GhostTrack.h"

namespace plat {
class Animator;
class GameObject;
class ParticleEffect;
class SoundSource;
class SpriteRenderer;
}  // namespace plat

namespace game {

class GameplayProgression;

// The ghost of the player's best run on this stage: a faint outline of that run's fish that swims
// beside the fish, at the height it had at the same distance, its tail wagging, tilting as it rose
// and sank. Where the best run ended a pale pennant stands in the water; it comes into view ahead
// as the fish nears it, the ghost swims up to it, and when the fish's meter passes it the pennant
// turns gold with a soft chime and a sparkle, and the ghost brightens once and fades away.
//
// It is drawn only: no body, no collider, no tag, nothing that draws on the game's random source,
// writes the log or the save. The scene makes it only while the settings' ghost switch is on
// (GhostSwitch) and there is a best run to follow; a track shorter than a metre hides it.
class GhostFish : public plat::Component {
 public:
  static constexpr float kMeterTick = 0.5f;  // the meter's step, seconds of game time per metre
  static constexpr float kPassFade = 0.8f;   // seconds the ghost takes to fade once passed

  // Set in the scene.
  GhostTrack track;                          // the best run's heights; empty: no ghost
  plat::Ref<plat::SpriteRenderer> body;      // children of its object
  plat::Ref<plat::SpriteRenderer> tail;
  plat::ObjectRef marker;                    // the pennant where the best run ended
  plat::Ref<plat::SpriteRenderer> markerLook;
  std::string passedMarkerPicture;           // the pennant once passed
  plat::Ref<plat::Animator> markerPop;       // its "passed" state
  plat::ParticleEffect* passedBurst = nullptr;  // on its own object, as is the sound source
  plat::SoundSource* audioSource = nullptr;
  std::string passedSfx;
  float fishX = 0.0f;          // where the fish swims, in world units
  float unitsPerMetre = 1.5f;  // how far the stage scrolls while the meter counts one metre
  float faintness = 0.65f;     // the ghost's opacity
  float maxTilt = 24.0f;       // degrees, as the fish tilts at most
  float markerRise = 0.55f;    // the pennant's float sits this far over the ghost's last height

  void OnStart() override;
  void OnUpdate() override;

  bool Passed() const { return passed_; }
  // The distance the run stands at, between the meter's steps.
  float Distance() const;

 private:
  void Follow(float distance);
  void PlaceMarker(float distance);
  void Pass();
  void FadeAway(float seconds);

  plat::Ref<GameplayProgression> run_;
  int lastMeter_ = -1;
  float sinceTick_ = 0.0f;
  bool passed_ = false;
  float sincePassed_ = 0.0f;
  float swayClock_ = 0.0f;
};

}  // namespace game
