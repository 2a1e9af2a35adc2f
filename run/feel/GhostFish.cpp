#include "run/feel/GhostFish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/flow/GameplayProgression.h"

namespace game {
namespace {

constexpr float kSlopeSpan = 0.25f;    // metres either side that the tilt is read over
constexpr float kShimmerSpeed = 2.6f;  // the outline breathes a little, on game time
constexpr float kShimmer = 0.15f;
constexpr float kFarLeft = -14.0f;     // past the view's left edge on the widest screens

void SetAlpha(const plat::Ref<plat::SpriteRenderer>& sprite, float alpha) {
  if (plat::SpriteRenderer* shown = sprite.Get()) shown->color.a = alpha;
}

}  // namespace

void GhostFish::OnStart() {
  run_ = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  if (run_ == nullptr || track.End() < 1.0f) {
    gameObject().SetActive(false);
    if (plat::GameObject* pennant = marker.Get()) pennant->SetActive(false);
    return;
  }
  Follow(Distance());
  PlaceMarker(Distance());
}

// The meter counts whole metres every half second of game time; in between the ghost glides on
// from the last metre by the game time since, so it swims as smoothly as the fish.
float GhostFish::Distance() const {
  const GameplayProgression* run = run_.Get();
  if (run == nullptr) return 0.0f;
  return static_cast<float>(run->meterAmount) + std::min(sinceTick_ / kMeterTick, 1.0f);
}

void GhostFish::OnUpdate() {
  if (run_ == nullptr) return;
  const float seconds = time().DeltaTime();
  if (run_->meterAmount != lastMeter_) {
    // The meter stepped after last frame's steps; the best run's height at a metre is where its
    // fish was at the end of that frame, so the ghost is there now and glides on from it.
    lastMeter_ = run_->meterAmount;
    sinceTick_ = 0.0f;
  } else {
    sinceTick_ += seconds;
  }
  swayClock_ += seconds;
  const float distance = Distance();
  PlaceMarker(distance);
  if (passed_) {
    FadeAway(seconds);
    return;
  }
  Follow(distance);
  if (static_cast<float>(run_->meterAmount) >= track.End()) Pass();
}

void GhostFish::Follow(float distance) {
  const float height = track.HeightAt(distance);
  transform().position = {fishX, height, 0.0f};
  const float rise = track.HeightAt(distance + kSlopeSpan) - track.HeightAt(distance - kSlopeSpan);
  const float tilt = std::atan2(rise, unitsPerMetre * 2.0f * kSlopeSpan) * 180.0f / std::numbers::pi_v<float>;
  transform().rotation = std::clamp(tilt, -maxTilt, maxTilt);
  const float alpha = faintness * (1.0f - kShimmer + kShimmer * std::sin(swayClock_ * kShimmerSpeed));
  SetAlpha(body, alpha);
  SetAlpha(tail, alpha);
}

// The pennant stands where the best run's meter stopped: ahead of the fish by the metres left.
void GhostFish::PlaceMarker(float distance) {
  plat::GameObject* pennant = marker.Get();
  if (pennant == nullptr) return;
  const float x = fishX + (track.End() - distance) * unitsPerMetre;
  pennant->transform().position = {x, track.HeightAt(track.End()) + markerRise, 0.0f};
  if (x < kFarLeft) pennant->SetActive(false);
}

void GhostFish::Pass() {
  passed_ = true;
  sincePassed_ = 0.0f;
  if (plat::SpriteRenderer* look = markerLook.Get(); look != nullptr && !passedMarkerPicture.empty()) {
    look->picture = passedMarkerPicture;
  }
  if (plat::Animator* pop = markerPop.Get()) pop->Play("passed");
  if (passedBurst != nullptr) passedBurst->Play();
  if (audioSource != nullptr && !passedSfx.empty()) audioSource->PlayOneShot(passedSfx);
}

// It lights up once, then fades as it drifts up and away.
void GhostFish::FadeAway(float seconds) {
  sincePassed_ += seconds;
  const float share = std::min(sincePassed_ / kPassFade, 1.0f);
  const float alpha = share < 0.15f ? 1.0f : (1.0f - share) / 0.85f;
  SetAlpha(body, alpha);
  SetAlpha(tail, alpha);
  transform().position.y += seconds * 0.5f;
  if (share >= 1.0f) {
    SetAlpha(body, 0.0f);
    SetAlpha(tail, 0.0f);
  }
}

}  // namespace game
