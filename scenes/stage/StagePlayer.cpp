/*
 * Creates the stage camera and the player fish, and fills in the PlayerManager that runs it. The
 * fish object carries the collider, guns and player logic, while its look lives in child objects:
 * one body per fish of the table, each with a tail as its own child. AddPlayerFish first settles
 * which body is kept, builds them all, then passes the kept one to the helpers that add effects,
 * the hurt state and movement values. The camera has to be made beforehand because the fish stores
 * its address.
 */
#include "scenes/stage/StagePlayer.h"

#include "meta/ChosenFishView.h"
#include "core/FishTable.h"
#include "meta/fish/PlayerSelect.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "scenes/stage/StageData.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageTemplates.h"

namespace scenes {
namespace {

// The other parts are ordered around this: bubbles at 13, the tail at 14, the body at 15 and the
// revive sparkle at 16, all behind the near backdrop layer at 20.
constexpr int kFishOrder = 15;
constexpr plat::Color kHurtRed{1.0f, 0.35f, 0.35f, 1.0f};
constexpr plat::Color kWhole{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// The part is left at its default place under its parent; a caller that needs it elsewhere moves
// it afterwards, as AddFishTail does.
plat::SpriteRenderer& AddFishPart(plat::GameObject& fish, const char* name, const std::string& picture, plat::Vec2 size,
                                  int order) {
  plat::GameObject& part = fish.engine().CreateObject(name, &fish);
  auto& sprite = part.AddComponent<plat::SpriteRenderer>();
  sprite.picture = picture;
  sprite.size = size;
  sprite.order = order;
  return sprite;
}

namespace {

// The bubbles get a child object so that they can start away from the fish's centre, while the
// revive sparkle sits on the fish itself. Neither plays on creation; the player holds both
// pointers.
void AddBubbles(plat::GameObject& fish, game::PlayerManager& player) {
  plat::GameObject& mouth = fish.engine().CreateObject("bubbles", &fish);
  mouth.transform().position = {-0.2f, 0.1f, 0.0f};
  auto& bubbles = mouth.AddComponent<plat::ParticleEffect>();
  bubbles.picture = "art/world/bubble";
  bubbles.rate = 3.0f;
  bubbles.lifetime = 1.4f;
  bubbles.speed = 0.6f;
  bubbles.direction = 150.0f;
  bubbles.gravity = {-2.0f, 0.8f};  // left behind as the fish swims on
  bubbles.startSize = 0.14f;
  bubbles.endSize = 0.22f;
  bubbles.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  bubbles.playOnCreate = false;
  bubbles.order = kFishOrder - 2;
  player.bubbles = &bubbles;

  auto& revive = fish.AddComponent<plat::ParticleEffect>();
  revive.picture = "art/world/sparkle";
  // With no steady rate, the sparkle consists of the single burst of 16.
  revive.rate = 0.0f;
  revive.burst = 16;
  revive.duration = 0.1f;
  revive.lifetime = 0.8f;
  revive.speed = 1.5f;
  revive.directionSpread = 180.0f;
  revive.startSize = 0.3f;
  revive.playOnCreate = false;
  revive.order = kFishOrder + 1;
  player.reviveParticle = &revive;
}

// Hurt: the body flashes red three times while the fish shudders. A fish outside the roster
// plays the scene's own state.
void AddHurtState(plat::GameObject& fish, plat::SpriteRenderer& body, game::PlayerManager& player,
                  const std::string& fishId) {
  const std::string_view known = game::PlayerManager::HurtStateOf(fishId);
  // The name is kept on the player and used again to register the state below, so the two must
  // stay the same.
  player.damagedAnimatorName = known.empty() ? std::string("hurt") : std::string(known);
  auto& animator = fish.AddComponent<plat::Animator>();
  // The colour ends on white at 0.5 s and the scale on 1 at 0.3 s, so the body is left with its
  // normal look once the state has run through.
  animator.AddState(player.damagedAnimatorName)
      .Track(plat::ColorOf(body), {{0.0, kHurtRed}, {0.1, kWhole}, {0.2, kHurtRed}, {0.3, kWhole}, {0.4, kHurtRed},
                                   {0.5, kWhole}})
      .Track(plat::ScaleOf(body.gameObject()), {{0.0, {1.15f, 0.9f}}, {0.15, {0.95f, 1.05f}}, {0.3, {1.0f, 1.0f}}});
}

void SetMovement(game::PlayerManager& player) {
  // Up is +y, so minDepth is the upper limit (3.4) and maxDepth the lower one (-1.9), a band 5.3
  // units high.
  player.minDepth = StageLayout::kMinDepth;
  player.maxDepth = StageLayout::kMaxDepth;
  player.maxVerticalSpeed = 9.0f;
  player.depthEdge = 1.1f;
  player.maxRotation = 24.0f;
  player.offsetCamera = StageLayout::kCameraOffset;
  player.smoothSpeedCamera = 0.06f;
}

void SetContactEffects(plat::Engine& engine, game::PlayerManager& player) {
  player.playerHitEnemy = "hit";
  player.playerHitFood = "eat";
  player.playerHitCoin = "coin";
  player.playerHitBoss = "boss_hit";
  player.regularRocketSFX = "rocket";
  // The player stores the addresses of these templates, so they must outlive it.
  player.bloodParticle = &StageTemplates::BloodPuff(engine);
  player.foodParticle = &StageTemplates::FoodCrumbs(engine);
  player.coinParticle = &StageTemplates::CoinSparkle(engine);
  player.Kapow = &StageTemplates::Kapow(engine);
  player.rocketFalcon = &StageTemplates::Rocket(engine);
}

}  // namespace

// The tail turns about its joint with the body, which sits at the body's left.
plat::SpriteRenderer& AddFishTail(plat::GameObject& body, const std::string& picture, int order) {
  // Being a child of the body, the tail follows its squash when the fish is hurt. The joint lies
  // 0.36 along the tail's 0.4 width, and is placed at x = -0.36, so the tail at rest spans -0.72
  // to -0.32.
  plat::SpriteRenderer& tail = AddFishPart(body, "tail", picture, kFishTailSize, order);
  tail.pivot = {0.9f, 0.5f};
  tail.gameObject().transform().position = {-0.36f, 0.0f, 0.0f};
  auto& wag = tail.gameObject().AddComponent<plat::Animator>();
  // The tail turns at one steady rate, 18 degrees in 0.07 s and 36 in 0.14 s, and ends at the
  // angle it began with, so the loop has no jump.
  wag.AddState("wag")
      .Track(plat::RotationOf(tail.gameObject()), {{0.0, 0.0f}, {0.07, 18.0f}, {0.21, -18.0f}, {0.28, 0.0f}})
      .Loop();
  wag.defaultState = "wag";
  return tail;
}

plat::GameObject& AddStageCamera(plat::Engine& engine, const StageData& stage) {
  plat::GameObject& object = engine.CreateObject("MainCamera");
  object.SetTag("MainCamera");
  object.transform().position = StageLayout::kFishStart + StageLayout::kCameraOffset;
  // The sum above gives (-4.6, 0.7, -10); replacing x centres the view at (0, 0.7, -10), which
  // leaves the fish left of the middle.
  object.transform().position.x = StageLayout::kCameraOffset.x;
  auto& camera = object.AddComponent<plat::Camera>();
  camera.halfHeight = StageLayout::kCameraHalfHeight;
  camera.background = stage.sky;
  object.AddComponent<plat::CameraShake>();
  return object;
}

game::PlayerManager& AddPlayerFish(plat::Engine& engine, const std::string& fishId, plat::GameObject& camera) {
  // An id that is not a fish swims as the fish of the first body.
  const int kept = game::FishTable::BodyIndexOf(fishId);
  // From here on the id comes from the table rather than from the argument, so the object's name,
  // the hurt state and the kept body agree even for an unknown id.
  const std::string keptId(game::FishTable::AtBody(kept).id);
  plat::GameObject& fish = engine.CreateObject(keptId);
  fish.SetTag("Player");
  fish.transform().position = StageLayout::kFishStart;
  fish.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic);
  // The circle reaches from x = -0.32 to 0.44, so it covers the body and leaves out the resting
  // tail.
  fish.AddComponent<plat::CircleCollider2D>(0.38f, plat::Vec2{0.06f, 0.0f}).isTrigger = true;
  // Keep this ahead of PlayerManager, which reads the gun levels.
  fish.AddComponent<game::GunMechanism>();
  auto& player = fish.AddComponent<game::PlayerManager>();

  // Every fish's body (with its tail) in body-index order; the chooser keeps the chosen one.
  auto& select = fish.AddComponent<game::PlayerSelect>();
  // Stays null until the loop reaches the kept index, so that index must lie within the table for
  // the dereference after the loop.
  plat::SpriteRenderer* keptBody = nullptr;
  for (int index = 0; index < static_cast<int>(game::FishTable::All().size()); ++index) {
    const std::string id(game::FishTable::AtBody(index).id);
    plat::SpriteRenderer& body = AddFishPart(fish, "body", game::ChosenFishView::FishArt(id, "body"), kFishBodySize, kFishOrder);
    AddFishTail(body.gameObject(), game::ChosenFishView::FishArt(id, "tail"), kFishOrder - 1);
    select.players.push_back(&body.gameObject());
    if (index == kept) keptBody = &body;
  }
  plat::SpriteRenderer& body = *keptBody;
  // Only the kept body is tied to the player and its hurt flash; the other bodies are known to the
  // chooser alone.
  player.subRenderer = &body;
  player.subTextures = {body.picture, body.picture};
  AddBubbles(fish, player);
  AddHurtState(fish, body, player, keptId);
  SetMovement(player);
  SetContactEffects(engine, player);
  player.mainCamera = &camera;
  player.attackPos = &fish;
  return player;
}

}  // namespace scenes
