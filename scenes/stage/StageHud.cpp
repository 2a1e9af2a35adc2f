/*
 * Lays out the run's controls and connects them to the components that drive them. AddHealthbar
 * hands the label, the fill and the red overlay to the health script, while AddRocketControl links
 * both ways: the button calls the fish, and the fish receives the ring. Draw order and
 * catchPresses together decide where a press goes, since decorations let it through to the button
 * or to the steering area lying beneath everything.
 */
#include "scenes/stage/StageHud.h"

#include "platform/engine/Engine.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/PressArea.h"
#include "platform/present/ui/UiRect.h"
#include "run/player/HealthbarScript.h"
#include "run/player/InputManager.h"
#include "run/player/PlayerManager.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using plat::Anchor;
using kit::Place;

constexpr int kSteeringOrder = -50;
constexpr int kRedBloodOrder = 400;
// The alpha of 0.22 is the strongest the overlay gets; both of its states are written relative to
// it.
constexpr plat::Color kRedBlood{0.85f, 0.05f, 0.1f, 0.22f};

// Each state scales the bar object itself, so its children, the fill and the count, grow and
// shrink along with the frame.
void AddHealthbarStates(plat::GameObject& bar) {
  auto& animator = bar.AddComponent<plat::Animator>();
  animator.AddState("healthbarAttacked")
      .Track(plat::ScaleOf(bar), {{0.0, {1.0f, 1.0f}}, {0.08, {1.12f, 1.18f}}, {0.25, {1.0f, 1.0f}}});
  animator.AddState("healthbarAlmostDie")
      .Track(plat::ScaleOf(bar), {{0.0, {1.0f, 1.0f}}, {0.35, {1.07f, 1.07f}}, {0.7, {1.0f, 1.0f}}})
      .Loop();
  // A single key at full size brings the bar back when the warning loop is left midway, for
  // example at 1.07 after 0.35 s.
  animator.AddState("healthbarIdle").Track(plat::ScaleOf(bar), {{0.0, {1.0f, 1.0f}}});
}

plat::GameObject& AddRedBlood(plat::Engine& engine) {
  plat::Image& overlay = kit::ScreenCover(engine, "RedBlood", kRedBlood, kRedBloodOrder);
  overlay.catchPresses = false;  // the fish is steered through it
  auto& animator = overlay.gameObject().AddComponent<plat::Animator>();
  animator.realTime = true;  // its exit runs in the second of real time before it is hidden
  animator.AddState("redbloodanim_out").Track(plat::AlphaOf(overlay), {{0.0, kRedBlood.a}, {1.0, 0.0f}});
  // Alpha climbs from 0 to 0.22, eases to 0.132 at 0.9 s and is back at 0.22 by 1.5 s, after which
  // the loop starts again from 0.
  animator.AddState("redbloodanim_in")
      .Track(plat::AlphaOf(overlay), {{0.0, 0.0f}, {0.3, kRedBlood.a}, {0.9, kRedBlood.a * 0.6f}, {1.5, kRedBlood.a}})
      .Loop();
  animator.defaultState = "redbloodanim_in";
  return overlay.gameObject();
}

}  // namespace

game::HealthbarScript& AddHealthbar(plat::Engine& engine) {
  plat::Image& frame = kit::Picture(engine, "Healthbar", nullptr, kit::UiArt("bar_health_frame"),
                                    {Anchor::TopLeft(), {24.0f, 22.0f}, {240.0f, 36.0f}});
  frame.catchPresses = false;
  plat::GameObject& bar = frame.gameObject();
  bar.SetTag("Healthbar");
  // The fill sits inside the frame's border: 42 + 190 = 232 of the 240 width, and 9 + 18 = 27 of
  // the 36 height.
  plat::Image& fill = kit::Picture(engine, "filler", &bar, kit::UiArt("bar_health_fill"),
                                   {Anchor::TopLeft(), {42.0f, 9.0f}, {190.0f, 18.0f}});
  fill.fill = plat::ImageFill::Horizontal;
  fill.catchPresses = false;
  plat::Label& value = kit::Text(engine, "value", &bar, "100%", kit::TextStyle::SmallLight,
                                 {Anchor::TopLeft(), {42.0f, 0.0f}, {190.0f, 36.0f}});

  auto& health = bar.AddComponent<game::HealthbarScript>();
  health.healthbarValue = &value;
  health.healthbarFiller = &fill;
  health.CountDuration = 0.4f;
  health.RedBlood = &AddRedBlood(engine);
  AddHealthbarStates(bar);
  return health;
}

// The fish must already exist, and the ring must last as long as the fish uses the pointer stored
// at the end.
void AddRocketControl(plat::Engine& engine, game::PlayerManager& fish) {
  plat::Image& face = kit::Picture(engine, "FalconButton", nullptr, kit::UiArt("button_round"),
                                   {Anchor::BottomRight(), {-40.0f, -34.0f}, {112.0f, 119.0f}});
  // At 133 wide, centred on the 112 wide face, the ring shows 10.5 units beyond it on either side.
  plat::Image& ring = kit::Picture(engine, "ring", &face.gameObject(), kit::UiArt("gauge_ring"),
                                   {Anchor::Top(), {0.0f, -10.0f}, {133.0f, 133.0f}});
  ring.gameObject().GetComponent<plat::UiRect>()->pivot = {0.5f, 0.0f};
  ring.fill = plat::ImageFill::Radial;
  ring.catchPresses = false;
  kit::Picture(engine, "icon", &face.gameObject(), kit::UiArt("icon_rocket"),
               {Anchor::Centre(), {0.0f, -5.0f}, {70.0f, 70.0f}})
      .catchPresses = false;
  plat::Button& rocket = kit::MakeButton(face.gameObject());
  // The handler is bound by its name as text, so renaming it in PlayerManager means changing this
  // string too.
  rocket.OnClick(fish, "FireFalcon");
  rocket.focusable = false;  // launched with its own key: space, a pad's X
  kit::KeyCap(engine, face.gameObject(), kit::KeyName(plat::Key::Space));
  fish.falconGunFillBtn = &ring;
}

void AddSteeringArea(plat::Engine& engine) {
  plat::GameObject& area = kit::Element(engine, "InputManager", nullptr, {Anchor::Stretch(), {}, {}});
  auto& rect = *area.GetComponent<plat::UiRect>();
  rect.order = kSteeringOrder;
  // Steering works right up to the screen's edges, outside the safe area as well.
  rect.inSafeArea = false;
  area.AddComponent<plat::PressArea>();
  area.AddComponent<game::InputManager>();
}

}  // namespace scenes
