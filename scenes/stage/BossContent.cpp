/*
 * Describes how a boss is put together and registers that with the engine as a template. The
 * template's builder hangs two things under its root: a tagged body with the trigger outline,
 * animator and attack script, and a health bar on screen. The animator sits on the body but moves,
 * squashes and turns only the child called look, which holds the normal and the hit picture, so
 * the body's own position stays out of the animations. The attack script is filled in last, when
 * the bar it refers to can be built.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/BossTable.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "run/weapons/AudioManSound.h"
#include "run/world/BossAttackScript.h"
#include "scenes/kit/Widgets.h"
#include "scenes/stage/BossAndGunsContent.h"

namespace scenes {
namespace {

using kit::Place;
using plat::Anchor;

constexpr int kBossOrder = 20;  // in front of the swimmers, behind the effects
// Lower than the boss warning (250) and the tutorial (300), so both cover the bar.
constexpr int kBossBarOrder = 40;

std::string BossArt(std::string_view name, const char* suffix) {
  std::string file(name);
  // tolower is undefined for negative values, so each char passes through unsigned char first. A
  // name such as "Crab" with the suffix "_hit" gives art/boss/crab_hit.
  std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "art/boss/" + file + suffix;
}

// An eight-sided outline a little inside the picture, so a hit looks like a hit.
std::vector<plat::Vec2> Outline(plat::Vec2 size) {
  // The corners lie on an ellipse 84% as wide and 80% as high as the picture; 0.7071 is the sine
  // and cosine of 45 degrees. For a picture of 4 by 2, a is 1.68 and b is 0.8, so the first
  // slanted corner is at about (1.19, 0.57). Keep the corners in order round the shape, or its
  // edges cross.
  const float a = size.x * 0.42f;
  const float b = size.y * 0.4f;
  const float c = 0.7071f;
  return {{a, 0.0f}, {a * c, b * c}, {0.0f, b}, {-a * c, b * c}, {-a, 0.0f}, {-a * c, -b * c}, {0.0f, -b}, {a * c, -b * c}};
}

// Both pictures of a boss get the same order, so nothing here settles which is in front; the
// states have to keep just one of them shown.
plat::SpriteRenderer& Sprite(plat::GameObject& parent, const char* name, const std::string& picture, plat::Vec2 size) {
  plat::GameObject& object = parent.engine().CreateObject(name, &parent);
  auto& sprite = object.AddComponent<plat::SpriteRenderer>();
  sprite.picture = picture;
  sprite.size = size;
  sprite.order = kBossOrder;
  return sprite;
}

// Idle bobbing; a white flash with a squash when hit (from the second frame, so that a hit taken
// while the animation is held during a charge does not freeze the flash on); belly up and sinking
// away when beaten.
void AddBossStates(plat::GameObject& body, const game::BossInfo& boss, plat::GameObject& look, plat::SpriteRenderer& normal,
                   plat::SpriteRenderer& hit) {
  auto& animator = body.AddComponent<plat::Animator>();
  animator.AddState("idle")
      .Track(plat::PositionOf(look), {{0.0, {0.0f, 0.0f}}, {0.9, {0.0f, 0.14f}}, {1.8, {0.0f, 0.0f}}})
      .Track(plat::ScaleOf(look), {{0.0, {1.0f, 1.0f}}, {0.9, {1.03f, 0.97f}}, {1.8, {1.0f, 1.0f}}})
      .Loop();
  animator.defaultState = "idle";
  // The state names come from the boss table, so code that plays them must use the table's
  // strings. The swap at 0.02 and the swap back at 0.22 belong together: without the second, the
  // boss would return to idle still white.
  animator.AddState(std::string(boss.hitState))
      .At(0.02, plat::SetTo(plat::ShownOf(hit), true))
      .At(0.02, plat::SetTo(plat::ShownOf(normal), false))
      .Track(plat::ScaleOf(look), {{0.0, {1.0f, 1.0f}}, {0.06, {1.1f, 0.9f}}, {0.22, {1.0f, 1.0f}}})
      .At(0.22, plat::SetTo(plat::ShownOf(hit), false))
      .At(0.22, plat::SetTo(plat::ShownOf(normal), true))
      .Then("idle");
  plat::Engine& engine = body.engine();
  // Only the hit picture fades, so the normal one has to be hidden at the start. The fade ends at
  // 1.9, just before the sinking does at 2.0, and no state follows, so idle does not bring the
  // boss back up.
  animator.AddState(std::string(boss.deathState))
      .At(0.0, plat::Do(animator, [&engine] { game::PlayOnAudioMan(engine, "boss_death"); }))
      .At(0.0, plat::SetTo(plat::ShownOf(hit), true))
      .At(0.0, plat::SetTo(plat::ShownOf(normal), false))
      .Track(plat::RotationOf(look), {{0.0, 0.0f}, {0.6, 200.0f}, {1.0, 180.0f}})
      .Track(plat::PositionOf(look), {{0.0, {0.0f, 0.0f}}, {0.4, {0.0f, 0.4f}}, {2.0, {0.3f, -2.2f}}})
      .Track(plat::AlphaOf(hit), {{0.0, 1.0f}, {1.0, 1.0f}, {1.9, 0.0f}});
}

// The boss's own bar across the top of the screen; it goes with the boss.
plat::Image& BossBar(plat::Engine& engine, plat::GameObject& root, const game::BossInfo& boss) {
  // Hangs from the root and not from the body, so it is no part of what the body carries along. At
  // 112 it starts just below the next-boss line, which ends at 72 + 36 = 108.
  plat::Image& frame = kit::Picture(engine, "bossBar", &root, kit::UiArt("bar_boss_frame"), {Anchor::Top(), {0.0f, 112.0f}, {500.0f, 42.0f}});
  frame.catchPresses = false;
  frame.gameObject().GetComponent<plat::UiRect>()->order = kBossBarOrder;
  plat::Image& fill = kit::Picture(engine, "fill", &frame.gameObject(), kit::UiArt("bar_boss_fill"), {Anchor::TopLeft(), {52.0f, 11.0f}, {440.0f, 20.0f}});
  fill.fill = plat::ImageFill::Horizontal;
  fill.catchPresses = false;
  kit::Text(engine, "name", &frame.gameObject(), std::string(boss.title), kit::TextStyle::SmallLight, {Anchor::Stretch(), {26.0f, -1.0f}, {}});
  return fill;
}

}  // namespace

// The builder keeps a reference to the table entry, not a copy, so the entry must outlive the
// template. Each call adds a template without looking for an earlier one, so call it once for each
// boss.
const plat::Template& BossTemplate(plat::Engine& engine, const game::BossInfo& looks) {
  return engine.AddTemplate({"Boss" + std::string(looks.name), "", [&looks](plat::GameObject& root) {
                               plat::Engine& world = root.engine();
                               plat::GameObject& body = world.CreateObject(std::string(looks.name), &root);
                               body.SetTag("Boss");
                               body.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic);
                               // A trigger reports contacts without pushing, so bullets and the
                               // fish are not shoved aside by the boss.
                               body.AddComponent<plat::PolygonCollider2D>(Outline(looks.size)).isTrigger = true;
                               plat::GameObject& look = world.CreateObject("look", &body);
                               auto& normal = Sprite(look, "normal", BossArt(looks.name, ""), looks.size);
                               auto& hit = Sprite(look, "hit", BossArt(looks.name, "_hit"), looks.size);
                               hit.visible = false;
                               AddBossStates(body, looks, look, normal, hit);
                               world.CreateObject("rocket", &body);  // where the homing rockets head
                               auto& attack = body.AddComponent<game::BossAttackScript>();
                               attack.speed = looks.speed;
                               attack.playerHitBoss = "boss_hit";
                               attack.bossChargeSfx = "boss_charge";
                               attack.splashSfx = "splash";
                               attack.bossHealthbar = &BossBar(world, root, looks);
                               // The spark is registered along with the guns' bullet templates. In
                               // a scene built without the guns the look-up finds nothing and this
                               // stays null.
                               attack.collideParticle = world.FindTemplate("bulletSpark");
                             }});
}

}  // namespace scenes
