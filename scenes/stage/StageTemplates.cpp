/*
 * Defines the templates that a running stage copies its things from: swimmers, pickups, the rocket
 * and short effects. Each function registers a name, a tag and a lambda with the engine, and the
 * lambda puts the parts on a new object when a copy is made. What drifts past the fish is put
 * together from the same three helpers, for the look, the touch area and the travel. The lambdas
 * run after the function has returned, so what they capture has to be a copy or something that
 * lives as long as the template.
 */
#include "scenes/stage/StageTemplates.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/weapons/HomingMissileScript.h"
#include "run/world/FishMoveLeft.h"
#include "run/world/destroyAfterCertainSecond.h"
#include "scenes/stage/StageLayout.h"

namespace scenes {
namespace {

// Pickups are drawn over swimmers, and the player fish, at 15, over both. Effects come in front of
// them all.
constexpr int kSwimmerOrder = 10;
constexpr int kPickupOrder = 12;
constexpr int kEffectOrder = 30;
// More than Box2D's skin of 0.01 apart, so the solid area's touch begins first.
constexpr float kRocketReach = 0.25f;
// Leaves 0.25 - 0.22 = 0.03 between the two circles, three times the skin. At 0.24 or more the gap
// would no longer exceed it, and the order of the touches could not be relied on.
constexpr float kRocketFuse = 0.22f;

// The sprite goes on a child, so a caller can scale, lift or fade it without changing the parent's
// area or its travel.
plat::SpriteRenderer& Look(plat::GameObject& thing, const std::string& picture, plat::Vec2 size, int order) {
  plat::GameObject& look = thing.engine().CreateObject("look", &thing);
  auto& sprite = look.AddComponent<plat::SpriteRenderer>();
  sprite.picture = picture;
  sprite.size = size;
  sprite.order = order;
  return sprite;
}

// The area of something that drifts past the fish.
plat::Collider2D& TouchArea(plat::GameObject& thing, plat::Vec2 area, plat::Vec2 offset = {}) {
  // Equal sides give a circle: the puffer's 0.84 by 0.84 becomes a radius of 0.42, while the
  // minnow's 0.5 by 0.34 stays a box. The exact comparison works because equal sides are written
  // as the same number. The cast gives both branches the one type that the conditional needs.
  plat::Collider2D& touch = area.x == area.y
                                ? static_cast<plat::Collider2D&>(thing.AddComponent<plat::CircleCollider2D>(area.x * 0.5f, offset))
                                : thing.AddComponent<plat::BoxCollider2D>(area, offset);
  // Set here for everything that drifts, so that swimmers, obstacles and pickups all share the
  // layer on which they pass through each other.
  touch.layer = StageLayout::kDriftLayer;
  return touch;
}

game::FishMoveLeft& Travel(plat::GameObject& thing, float speed, float frequency, float magnitude) {
  auto& motion = thing.AddComponent<game::FishMoveLeft>();
  motion.moveSpeed = speed;
  motion.frequency = frequency;
  motion.magnitude = magnitude;
  return motion;
}

// Grows the look from `from` to `to` times its size while fading it out, over `seconds`.
void GrowAndFade(plat::GameObject& thing, plat::SpriteRenderer& look, float from, float to, double seconds) {
  auto& animator = thing.AddComponent<plat::Animator>();
  // The look stays fully opaque for the first 40 percent of the time and then fades: an effect of
  // 0.45 seconds starts to fade at 0.18.
  animator.AddState("play")
      .Track(plat::ScaleOf(look.gameObject()), {{0.0, {from, from}}, {seconds, {to, to}}})
      .Track(plat::AlphaOf(look), {{0.0, 1.0f}, {seconds * 0.4, 1.0f}, {seconds, 0.0f}});
  animator.defaultState = "play";
  // The lifetime equals the animation's length, so the object goes when its look has just become
  // invisible. Changing one without the other would cut the fade short or leave an unseen object
  // behind.
  thing.AddComponent<game::destroyAfterCertainSecond>().Second = static_cast<float>(seconds);
}

const plat::Template& Effect(plat::Engine& engine, const char* name, const char* picture, float size, float grow,
                             double seconds) {
  // Captures by value, because the parameters are gone by the time a copy is made. For the picture
  // only the pointer is copied, so callers must pass text that stays alive, such as the literals
  // used below.
  return engine.AddTemplate({name, "Effect", [=](plat::GameObject& effect) {
                               auto& look = Look(effect, picture, {size, size}, kEffectOrder);
                               // The size is multiplied by the scale: the explosion, at 1.4, grows
                               // from 1.4 * 0.4 = 0.56 to 1.4 * 1.3 = 1.82.
                               GrowAndFade(effect, look, 0.4f, grow, seconds);
                             }});
}

}  // namespace

const plat::Template& StageTemplates::Swimmer(plat::Engine& engine, const SwimmerKind& kind) {
  // The kind is copied into the lambda, so the caller's own may go away. Its tag decides whether
  // the copy is food, an enemy or an obstacle; they are otherwise built alike. Unlike a pickup's,
  // the area is not made a trigger here.
  return engine.AddTemplate({kind.name, kind.tag, [kind](plat::GameObject& swimmer) {
                               Look(swimmer, kind.picture, kind.size, kSwimmerOrder);
                               TouchArea(swimmer, kind.touchArea);
                               Travel(swimmer, kind.moveSpeed, kind.frequency, kind.magnitude);
                             }});
}

const plat::Template& StageTemplates::Coin(plat::Engine& engine) {
  return engine.AddTemplate({"coin", "Coin", [](plat::GameObject& coin) {
                               auto& look = Look(coin, "art/pickup/coin", {0.5f, 0.5f}, kPickupOrder);
                               // Slightly larger than the 0.5 picture, where swimmers have an area
                               // smaller than theirs, so a coin is easy to take.
                               auto& area = TouchArea(coin, {0.56f, 0.56f});
                               area.isTrigger = true;  // bullets fly through coins
                               // Moves at the speed the stage scrolls, so the coin seems to hang
                               // in the water with a slight bob.
                               Travel(coin, StageLayout::kSwimSpeed, 5.0f, 0.12f);
                               auto& animator = coin.AddComponent<plat::Animator>();
                               // No default state is set, so the coin stays as built until this
                               // one is played. The area goes off at time 0, which keeps the coin
                               // from being taken again during the 0.35 seconds of the animation.
                               // The end hides the look but does not destroy the coin.
                               animator.AddState("coinTake")
                                   .At(0.0, plat::SetTo(plat::EnabledOf(area), false))
                                   .Track(plat::ScaleOf(look.gameObject()), {{0.0, {1.0f, 1.0f}}, {0.35, {1.8f, 1.8f}}})
                                   .Track(plat::AlphaOf(look), {{0.0, 1.0f}, {0.35, 0.0f}})
                                   .AtEnd(plat::SetTo(plat::ShownOf(look), false));
                             }});
}

const plat::Template& StageTemplates::Duck(plat::Engine& engine) {
  return engine.AddTemplate({"duck", "Duck", [](plat::GameObject& duck) {
                               auto& look = Look(duck, "art/pickup/duck", {0.7f, 0.7f}, kPickupOrder);
                               // Ducks float on the surface; the fish takes one by leaping at it
                               // from the top of its band, so the area reaches below the duck.
                               auto& area = TouchArea(duck, {0.6f, 1.6f}, {0.0f, -0.5f});
                               // The box reaches from 1.3 below the duck's centre to 0.3 above it.
                               // For a duck on the water line at 4.3 that is down to 3.0, while
                               // the fish's circle at the top of its band reaches up to about
                               // 3.78.
                               area.isTrigger = true;
                               Travel(duck, StageLayout::kSwimSpeed, 2.0f, 0.06f);
                               auto& animator = duck.AddComponent<plat::Animator>();
                               // Works like the coin's state, but the look rises by 0.9 instead of
                               // growing. The rise is on the child, so it adds to the travel that
                               // still moves the duck.
                               animator.AddState("DuckHit")
                                   .At(0.0, plat::SetTo(plat::EnabledOf(area), false))
                                   .Track(plat::PositionOf(look.gameObject()),
                                          {{0.0, {0.0f, 0.0f}}, {0.5, {0.0f, 0.9f}}})
                                   .Track(plat::AlphaOf(look), {{0.0, 1.0f}, {0.5, 0.0f}})
                                   .AtEnd(plat::SetTo(plat::ShownOf(look), false));
                             }});
}

const plat::Template& StageTemplates::Rocket(plat::Engine& engine) {
  // Registered first because the rocket refers to it. The lambda's reference leads to the engine's
  // template and not to a local, so it still holds after this function returns.
  const plat::Template& blast = Effect(engine, "explosion", "art/weapon/explosion", 1.4f, 1.3f, 0.45);
  return engine.AddTemplate({"falcon", "Falcon", [&blast](plat::GameObject& rocket) {
                               // One step behind the effects, so the explosion covers the rocket;
                               // the trail lies one step further back.
                               Look(rocket, "art/weapon/rocket", {0.8f, 0.4f}, kEffectOrder - 1);
                               rocket.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic);
                               // A solid area (what a swimmer is shot by) a little wider than the
                               // trigger area (what sets the rocket off): the swimmer is always
                               // touched by the first no later than the rocket goes off.
                               rocket.AddComponent<plat::CircleCollider2D>(kRocketReach);
                               rocket.AddComponent<plat::CircleCollider2D>(kRocketFuse).isTrigger = true;
                               rocket.AddComponent<game::HomingMissileScript>().explosion = &blast;
                               // A time limit for a rocket that never touches anything, which
                               // would otherwise stay in the scene.
                               rocket.AddComponent<game::destroyAfterCertainSecond>().Second = 12.0f;
                               auto& trail = rocket.AddComponent<plat::ParticleEffect>();
                               trail.picture = "art/world/bubble";
                               // Fourteen a second for half a second each gives a trail of about
                               // seven bubbles. They leave at 180 degrees, behind a rocket that
                               // flies right.
                               trail.rate = 14.0f;
                               trail.direction = 180.0f;
                               trail.directionSpread = 20.0f;
                               trail.speed = 0.8f;
                               trail.lifetime = 0.5f;
                               trail.startSize = 0.14f;
                               trail.endSize = 0.04f;
                               trail.order = kEffectOrder - 2;
                             }});
}

const plat::Template& StageTemplates::BloodPuff(plat::Engine& engine) {
  return Effect(engine, "bloodPuff", "art/world/blood_puff", 0.8f, 1.4f, 0.4);
}

const plat::Template& StageTemplates::CoinSparkle(plat::Engine& engine) {
  // Lasts 0.35 seconds, the same as the coin's own animation, so the two end together if they
  // start together.
  return Effect(engine, "coinSparkle", "art/world/sparkle", 0.5f, 1.6f, 0.35);
}

const plat::Template& StageTemplates::Kapow(plat::Engine& engine) {
  // Uses the explosion's picture, but grows to 1.2 * 1.5 = 1.8 and lasts a little less long.
  return Effect(engine, "kapow", "art/weapon/explosion", 1.2f, 1.5f, 0.4);
}

// Made of particles and without a look child, so it does not go through Effect and needs its own
// timer.
const plat::Template& StageTemplates::FoodCrumbs(plat::Engine& engine) {
  return engine.AddTemplate({"foodCrumbs", "Effect", [](plat::GameObject& crumbs) {
                               auto& burst = crumbs.AddComponent<plat::ParticleEffect>();
                               burst.picture = "art/world/particle_dot";
                               burst.rate = 0.0f;
                               burst.burst = 10;
                               burst.duration = 0.05f;
                               burst.lifetime = 0.45f;
                               burst.speed = 1.6f;
                               burst.speedSpread = 0.6f;
                               burst.directionSpread = 180.0f;
                               burst.startSize = 0.16f;
                               burst.startColor = {1.0f, 0.93f, 0.45f, 1.0f};
                               burst.endColor = {1.0f, 0.8f, 0.2f, 0.0f};
                               burst.order = kEffectOrder;
                               // Has to outlast the burst: the last crumb can appear at 0.05 and
                               // live for 0.45 seconds, so 0.5 in all. A shorter time would cut
                               // the crumbs off before they have faded.
                               crumbs.AddComponent<game::destroyAfterCertainSecond>().Second = 0.6f;
                             }});
}

}  // namespace scenes
