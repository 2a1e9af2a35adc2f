#include <array>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/KeysInScreenOrder.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "run/feel/GunGaugeLook.h"
#include "run/flow/GameplayProgression.h"
#include "run/weapons/BulletFireScript.h"
#include "run/weapons/FireGunScript.h"
#include "run/weapons/GunMechanism.h"
#include "run/world/destroyAfterCertainSecond.h"
#include "core/GunTable.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/kit/Widgets.h"
#include "scenes/stage/BossAndGunsContent.h"

namespace scenes {
namespace {

using game::GunMechanism;
using kit::Place;
using plat::Anchor;

constexpr int kGunOrder = 16;     // just in front of the fish
constexpr int kBulletOrder = 25;
constexpr int kSparkOrder = 31;
constexpr float kBulletLife = 2.5f;  // seconds of game time: long past the right edge

std::string WeaponArt(const std::string& name) { return "art/weapon/" + name; }

plat::SpriteRenderer& Sprite(plat::GameObject& object, const std::string& picture, plat::Vec2 size, int order) {
  auto& sprite = object.AddComponent<plat::SpriteRenderer>();
  sprite.picture = picture;
  sprite.size = size;
  sprite.order = order;
  return sprite;
}

// A little flash where a bullet hits, gone in a quarter of a second.
const plat::Template& HitSpark(plat::Engine& engine) {
  if (const plat::Template* made = engine.FindTemplate("bulletSpark")) return *made;
  return engine.AddTemplate({"bulletSpark", "Effect", [](plat::GameObject& spark) {
                               auto& sprite = Sprite(spark, "art/world/sparkle", {0.5f, 0.5f}, kSparkOrder);
                               auto& animator = spark.AddComponent<plat::Animator>();
                               animator.AddState("play")
                                   .Track(plat::ScaleOf(spark), {{0.0, {0.5f, 0.5f}}, {0.25, {1.4f, 1.4f}}})
                                   .Track(plat::AlphaOf(sprite), {{0.0, 1.0f}, {0.25, 0.0f}});
                               animator.defaultState = "play";
                               spark.AddComponent<game::destroyAfterCertainSecond>().Second = 0.25f;
                             }});
}

// A bullet template: its look (spinning for the mango and the teeth), a kinematic body with a
// solid round area, its straight flight and its life if it hits nothing. The gun slot gives it its
// tag at the start of the run.
plat::Template& BulletTemplate(plat::Engine& engine, const game::ShopGun& gun) {
  const plat::Template& spark = HitSpark(engine);
  return engine.AddTemplate({std::string(gun.id) + "Bullet", "", [&gun, &spark](plat::GameObject& bullet) {
                               plat::GameObject& look = bullet.engine().CreateObject("look", &bullet);
                               Sprite(look, WeaponArt(std::string(gun.id) + "_bullet"), gun.bulletSize, kBulletOrder);
                               if (gun.bulletSpin != 0.0f) {
                                 auto& spin = look.AddComponent<plat::Animator>();
                                 spin.AddState("spin").Track(plat::RotationOf(look), {{0.0, 0.0f}, {1.0, gun.bulletSpin}}).Loop();
                                 spin.defaultState = "spin";
                               }
                               bullet.AddComponent<plat::Rigidbody2D>(plat::BodyType::Kinematic);
                               bullet.AddComponent<plat::CircleCollider2D>(gun.bulletSize.y * 0.5f);
                               auto& flight = bullet.AddComponent<game::BulletFireScript>();
                               flight.velX = gun.bulletSpeed;
                               flight.playerHitBoss = "boss_hit";
                               flight.collideParticle = &spark;
                               bullet.AddComponent<game::destroyAfterCertainSecond>().Second = kBulletLife;
                             }});
}

// The gun body under the fish: it swings in each time it is shown and, for all but the teeth,
// swings out at the end of a burst.
plat::GameObject& GunBody(plat::GameObject& fish, const game::ShopGun& gun) {
  plat::GameObject& body = fish.engine().CreateObject(std::string(gun.id) + "Sprite", &fish);
  body.transform().position = {0.28f, -0.3f, 0.0f};
  auto& sprite = Sprite(body, WeaponArt(std::string(gun.id)), {0.62f, 0.37f}, kGunOrder);
  auto& animator = body.AddComponent<plat::Animator>();
  animator.AddState("gunSwingIn")
      .Track(plat::RotationOf(body), {{0.0, -50.0f}, {0.18, 6.0f}, {0.26, 0.0f}})
      .Track(plat::ScaleOf(body), {{0.0, {0.4f, 0.4f}}, {0.18, {1.1f, 1.1f}}, {0.26, {1.0f, 1.0f}}})
      .Track(plat::AlphaOf(sprite), {{0.0, 1.0f}});
  animator.defaultState = "gunSwingIn";
  if (!gun.swingOutState.empty()) {
    animator.AddState(std::string(gun.swingOutState))
        .Track(plat::RotationOf(body), {{0.0, 0.0f}, {0.4, 70.0f}})
        .Track(plat::ScaleOf(body), {{0.0, {1.0f, 1.0f}}, {0.4, {0.5f, 0.5f}}})
        .Track(plat::AlphaOf(sprite), {{0.0, 1.0f}, {0.4, 0.0f}});
  }
  body.SetActive(false);
  return body;
}

// One gun slot on screen: its gauge, its fire control with the gun's picture, and its charge count.
struct SlotParts {
  plat::Image* filler = nullptr;
  plat::Image* picture = nullptr;
  plat::Button* button = nullptr;
  plat::Label* charges = nullptr;
  plat::Label* cap = nullptr;  // the key that fires it, in a window
};

SlotParts GunSlot(plat::Engine& engine, int number, float rightOffset) {
  const std::string n = std::to_string(number);
  SlotParts parts;
  plat::GameObject& slot = kit::Element(engine, "GunSlot" + n, nullptr, {Anchor::BottomRight(), {rightOffset, -28.0f}, {176.0f, 118.0f}});
  slot.SetTag("GunSlot" + n);

  plat::Image& gauge = kit::Picture(engine, "gauge", &slot, kit::UiArt("bar_gauge_frame"), {Anchor::Top(), {0.0f, 0.0f}, {130.0f, 24.0f}});
  gauge.catchPresses = false;
  parts.filler = &kit::Picture(engine, "fill", &gauge.gameObject(), kit::UiArt("bar_gauge_fill"), {Anchor::TopLeft(), {5.0f, 5.0f}, {120.0f, 14.0f}});
  parts.filler->fill = plat::ImageFill::Horizontal;
  parts.filler->catchPresses = false;
  parts.filler->gameObject().AddComponent<game::GunGaugeLook>();

  plat::Image& face = kit::Picture(engine, "gun" + n + "Btn", &slot, kit::UiArt("button_wide"), {Anchor::Bottom(), {0.0f, 0.0f}, {176.0f, 84.0f}});
  face.borders = {64.0f, 0.0f, 64.0f, 0.0f};
  face.borderScale = 0.5f;
  face.gameObject().SetTag("gun" + n + "Btn");
  parts.button = &kit::MakeButton(face.gameObject());
  parts.button->focusable = false;  // fired by its own key: 1 or 2, a pad's shoulders (AddGunSlots)
  parts.cap = kit::KeyCap(engine, face.gameObject(), "");
  parts.picture = &kit::Picture(engine, "gun", &face.gameObject(), "", {Anchor::Centre(), {-6.0f, -5.0f}, {100.0f, 60.0f}});
  parts.picture->catchPresses = false;

  plat::Image& badge = kit::Picture(engine, "charges", &slot, kit::UiArt("button_round"), {Anchor::TopRight(), {10.0f, 22.0f}, {46.0f, 49.0f}});
  badge.color = {1.0f, 0.42f, 0.45f, 1.0f};
  badge.catchPresses = false;
  parts.charges = &kit::Text(engine, "count", &badge.gameObject(), "2", kit::TextStyle::ButtonLabel, {Anchor::Stretch(), {0.0f, -3.0f}, {}});

  // A finished fill: the gauge and the charge count pop (the sliced fire control is left unscaled).
  auto& pop = slot.AddComponent<plat::Animator>();
  pop.AddState("gunSlot1Filled")
      .Track(plat::ScaleOf(gauge.gameObject()), {{0.0, {1.0f, 1.0f}}, {0.1, {1.15f, 1.3f}}, {0.3, {1.0f, 1.0f}}})
      .Track(plat::ScaleOf(badge.gameObject()), {{0.0, {1.0f, 1.0f}}, {0.1, {1.35f, 1.35f}}, {0.3, {1.0f, 1.0f}}});
  return parts;
}

// A fire control looks ready (orange) only when a press would fire: besides being pressable, it
// has a charge and is not switched off for a burst; otherwise it is grey, like its charge count of 0.
void LookReadyWithACharge(plat::Button& button, plat::GameObject& counts, int game::FireGunScript::*charges) {
  auto* look = button.gameObject().GetComponent<kit::ButtonLook>();
  if (look == nullptr) return;
  look->ready = [&button, counter = plat::ObjectRef(&counts), charges] {
    const auto* object = counter.Get();
    const auto* fireGun = object ? object->GetComponent<game::FireGunScript>() : nullptr;
    return button.Enabled() && fireGun != nullptr && fireGun->*charges >= 1;
  };
}

}  // namespace

void AddFishGuns(plat::Engine& engine, GunMechanism& guns) {
  plat::GameObject& fish = guns.gameObject();
  for (std::size_t row = 0; row < game::GunTable::kCount; ++row) {
    const game::ShopGun& gun = game::GunTable::All()[row];
    GunMechanism::GunParts& parts = guns.gunParts[row];
    parts.picture = WeaponArt(std::string(gun.id));
    parts.bullet = &BulletTemplate(engine, gun);
    parts.body = &GunBody(fish, gun);
    plat::GameObject& muzzle = engine.CreateObject(std::string(gun.id) + "BulletPos", &fish);
    muzzle.transform().position = gun.muzzle;
    parts.muzzle = &muzzle;
  }
  guns.plasmagunSfx = "gun1_shot";
  guns.mangoShooterSfx = "gun2_shot";
  guns.grandpaTeethSfx = "gun3_shot";
  guns.redgunSfx = "gun4_shot";
  guns.gunRefilledSound = "gun_refilled";
}

void AddGunSlots(plat::Engine& engine, GunMechanism& guns, game::GameplayProgression& progression) {
  const SlotParts first = GunSlot(engine, 1, -186.0f);
  const SlotParts second = GunSlot(engine, 2, -378.0f);
  guns.gunSlot1Filler = first.filler;
  guns.gunSlot2Filler = second.filler;
  guns.Gun1SpriteSlot = first.picture;
  guns.Gun2SpriteSlot = second.picture;
  progression.gun1Button = first.button;
  progression.gun2Button = second.button;
  // Slot 2 shows left of slot 1: the keys 1 and 2 (a pad's left and right shoulders) fire the
  // slots as they read from left to right, whichever slots show.
  auto& keys = engine.CreateObject("GunSlotKeys").AddComponent<plat::KeysInScreenOrder>();
  keys.controls = {{first.button, first.cap}, {second.button, second.cap}};
  keys.keys = {{plat::Key::Slot1, kit::KeyName(plat::Key::Slot1)}, {plat::Key::Slot2, kit::KeyName(plat::Key::Slot2)}};

  plat::GameObject& counts = engine.CreateObject("FireGun");
  counts.SetTag("FireGun");
  auto& fireGun = counts.AddComponent<game::FireGunScript>();
  fireGun.gun1AmountTx = first.charges;
  fireGun.gun2AmountTx = second.charges;
  first.button->OnClick(fireGun, "FireGun1");
  second.button->OnClick(fireGun, "FireGun2");
  LookReadyWithACharge(*first.button, counts, &game::FireGunScript::gun1Amount);
  LookReadyWithACharge(*second.button, counts, &game::FireGunScript::gun2Amount);
}

}  // namespace scenes
