/*
 * Puts the ghost of a stage's best run into the scene. BestRunTrack turns the stage's stored
 * replay into a track of heights, and AddGhost builds a fish and a pennant from such a track. The
 * drawn parts, the burst, the sound and the marker are made here, but GhostFish receives pointers
 * to them and drives them from then on. An empty track is the shared sign for "no ghost":
 * BestRunTrack returns one on every failure, and AddGhost answers it with null.
 */
#include "scenes/feel/Ghost.h"

#include "core/GhostSwitch.h"
#include "core/StageTable.h"
#include "meta/ChosenFishView.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/feel/GhostFish.h"
#include "scenes/stage/StageLayout.h"
#include "services/replay/ReplayFile.h"
#include "services/replay/ReplayStore.h"
#include "scenes/stage/StagePlayer.h"

namespace scenes {
namespace {

// Over the swimmers' backs, under the fish itself, its bubbles and the pickups.
constexpr int kGhostOrder = 11;
constexpr int kMarkerOrder = 9;  // the pennant stands behind what swims past it
constexpr plat::Vec2 kMarkerSize{0.75f, 1.5f};

// With a rate of zero and playOnCreate off, nothing shows until something plays the effect; then
// 14 sparks burst in all directions. Its order is 11 + 20 = 31, well over the ghost itself.
void AddPassedSparkle(plat::GameObject& ghost, game::GhostFish& look) {
  auto& sparkle = ghost.AddComponent<plat::ParticleEffect>();
  sparkle.picture = "art/world/sparkle";
  sparkle.rate = 0.0f;
  sparkle.burst = 14;
  sparkle.duration = 0.1f;
  sparkle.lifetime = 0.9f;
  sparkle.speed = 2.2f;
  sparkle.directionSpread = 180.0f;
  sparkle.startSize = 0.32f;
  sparkle.endSize = 0.08f;
  sparkle.startColor = {0.85f, 0.97f, 1.0f, 1.0f};
  sparkle.endColor = {1.0f, 0.85f, 0.4f, 0.0f};
  sparkle.playOnCreate = false;
  sparkle.order = kGhostOrder + 20;
  look.passedBurst = &sparkle;
  look.audioSource = &ghost.AddComponent<plat::SoundSource>();
  look.passedSfx = "ghost_pass";
}

// The pennant: its float at the bottom, so it stands up out of the ghost's last height; once
// passed it jumps and sways back.
void AddMarker(plat::Engine& engine, game::GhostFish& look) {
  // The marker is an object of its own, not a child of the ghost, so it does not move along with
  // the fish. Its position is not set here.
  plat::GameObject& marker = engine.CreateObject("GhostMarker");
  auto& sprite = marker.AddComponent<plat::SpriteRenderer>();
  sprite.picture = "art/world/ghost_marker";
  sprite.size = kMarkerSize;
  sprite.pivot = {0.29f, 0.06f};
  sprite.order = kMarkerOrder;
  sprite.color.a = 0.85f;
  auto& pop = marker.AddComponent<plat::Animator>();
  // Both tracks begin and end at rest (scale 1, rotation 0) and last 0.6 seconds, so the pennant
  // is left as it stood before the pop.
  pop.AddState("passed")
      .Track(plat::ScaleOf(marker), {{0.0, {1.0f, 1.0f}}, {0.12, {1.35f, 1.35f}}, {0.3, {0.92f, 0.92f}}, {0.45, {1.1f, 1.1f}}, {0.6, {1.0f, 1.0f}}})
      .Track(plat::RotationOf(marker), {{0.0, 0.0f}, {0.15, -12.0f}, {0.35, 8.0f}, {0.6, 0.0f}});
  look.marker = &marker;
  look.markerLook = &sprite;
  look.markerPop = &pop;
  look.passedMarkerPicture = "art/world/ghost_marker_passed";
}

}  // namespace

game::GhostFish* AddGhost(plat::Engine& engine, const game::GhostTrack& track, const std::string& fishId) {
  // Checked before anything is created, so a refusal leaves no half-built ghost in the scene.
  if (track.Empty() || !game::GhostSwitch::On(engine.System<plat::Device>().storage())) return nullptr;
  plat::GameObject& ghost = engine.CreateObject("Ghost");
  ghost.transform().position = StageLayout::kFishStart;
  auto& look = ghost.AddComponent<game::GhostFish>();
  look.track = track;
  look.fishX = StageLayout::kFishStart.x;
  // Swim speed times the length of one metre tick gives the distance swum in a metre, which ties
  // the ghost's spacing to the same speed constant as the stage layout.
  look.unitsPerMetre = StageLayout::kSwimSpeed * game::GhostFish::kMeterTick;
  look.body = &AddFishPart(ghost, "body", game::ChosenFishView::FishArt(fishId, "body_ghost"), kFishBodySize, kGhostOrder);
  // The tail hangs on the body's object, so the body has to exist first. Its order is one lower,
  // 10, which draws it behind the body.
  look.tail = &AddFishTail(look.body->gameObject(), game::ChosenFishView::FishArt(fishId, "tail_ghost"), kGhostOrder - 1);
  AddPassedSparkle(ghost, look);
  AddMarker(engine, look);
  return &look;
}

// The ghost needs only the heights: a best run of another build, which cannot be played again
// exactly, still swims where it swam.
game::GhostTrack BestRunTrack(plat::Engine& engine, const std::string& stageScene) {
  const game::StageInfo* stage = game::StageTable::FindByScene(stageScene);
  if (stage == nullptr) return {};
  const auto best = game::ReplayStore(engine.System<plat::Device>().storage().Path()).BestOf(stage->id);
  if (!best) return {};
  const game::ReplayRead read = game::ReadReplayFile(*best);
  // A replay that cannot be read, or that names another stage than the one asked for, gives an
  // empty track rather than heights that do not belong here.
  if (!read.file || read.file->stage != stage->id) return {};
  return game::GhostTrack::FromHundredths(read.file->heights);
}

}  // namespace scenes
