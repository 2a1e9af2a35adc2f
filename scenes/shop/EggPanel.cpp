/*
 * Builds the shop's wheel, where coins buy a spin that wins a fish. One board object carries both
 * the wheel controller and the purchaser, and the functions here make the parts and store pointers
 * to them in those two components. A press on the spin button goes to the purchaser, a press on
 * the use button to the wheel. The spin side, the preview of the won fish and the all-owned notice
 * fill the same area; the last two start hidden.
 */
#include <string>

#include "meta/fish/DailyBonusController.h"
#include "meta/fish/FishPurchaser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/kit/SwimmingFish.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/FishShopParts.h"
#include "scenes/shop/ShopContent.h"
#include "scenes/shop/StatusBadge.h"

namespace scenes::shop {

using kit::Place;
using kit::UiArt;
using plat::Anchor;
using plat::Vec2;

namespace {

constexpr float kWheelX = -200.0f;
constexpr float kWheelSize = 400.0f;
constexpr float kWheelArt = 640.0f;  // pixels across the wheel picture
constexpr Vec2 kPointerArt{120.0f, 340.0f};
constexpr Vec2 kPointerPivot{0.5f, 280.0f / 340.0f};  // the needle's hub, on the wheel's centre
// Measured from the centre, like kWheelX: the wheel covers x from -400 to 0 and the 420-wide texts
// from 5 to 425, so widening either makes them meet.
constexpr float kInfoX = 215.0f;
constexpr int kSlices = 8;  // 45 degrees each, slice 0 straight up, counted clockwise on the wheel art

// Gives the sound an object of its own under `parent`, so the tick, the end and the payment have
// separate sources. The caller may keep the address for as long as that object lives.
plat::SoundSource& Sound(plat::Engine& engine, plat::GameObject& parent, const std::string& name, const std::string& clip) {
  return engine.CreateObject(name, &parent).AddComponent<plat::SoundSource>(clip);
}

// The wheel's slices: equally likely. The arrow turns counter-clockwise as seen, so it points at
// slice i when it has turned 360 - 45 i degrees.
void Slices(game::DailyBonusController& wheel) {
  // With eight slices the share is 100 / 8 = 12.5 and the width 45 degrees.
  const float share = 100.0f / static_cast<float>(kSlices);
  const float width = 360.0f / static_cast<float>(kSlices);
  for (int i = 0; i < kSlices; ++i) {
    // Slice 0 is written as 0, not 360. Slice 1 is at 315, slice 2 at 270 and slice 7 at 45.
    const float angle = i == 0 ? 0.0f : 360.0f - width * static_cast<float>(i);
    wheel.BonusItems.push_back({i, share, angle});
  }
}

// The wheel with its arrow, and beside it the price and the spin control.
void SpinSide(plat::Engine& engine, plat::GameObject& spin, game::DailyBonusController& wheel, game::FishPurchaser& purchaser) {
  plat::Image& disc = kit::Picture(engine, "wheel", &spin, UiArt("wheel"), Place{Anchor::Centre(), {kWheelX, 0.0f}, {kWheelSize, kWheelSize}});
  disc.catchPresses = false;
  // 400 / 640 = 0.625 units a pixel. The needle uses the same scale, 75 by 212.5 units, so it
  // keeps its proportion to the wheel.
  const float scale = kWheelSize / kWheelArt;
  plat::Image& arrow = kit::Picture(engine, "wheelArrow", &spin, UiArt("wheel_pointer"),
                                    Place{Anchor::Centre(), {kWheelX, 0.0f}, {kPointerArt.x * scale, kPointerArt.y * scale}});
  arrow.catchPresses = false;
  // The hub is the point that is placed and turned about, so it stays on the wheel's centre while
  // the tip sweeps round.
  arrow.gameObject().GetComponent<plat::UiRect>()->pivot = kPointerPivot;
  wheel.Arrow = &arrow.gameObject();

  kit::Text(engine, "spinTitle", &spin, plat::Tr("Spin for a new fish!"), kit::TextStyle::Hud, Place{Anchor::Centre(), {kInfoX, -150.0f}, {420.0f, 44.0f}});
  kit::Text(engine, "spinHint", &spin, plat::Tr("Every spin wins the next fish\nof the sea. Each new fish\nmakes the next spin dearer."),
            kit::TextStyle::Body, Place{Anchor::Centre(), {kInfoX, -65.0f}, {420.0f, 100.0f}});
  plat::Image& gift = kit::Picture(engine, "spinGift", &spin, UiArt("icon_gift"), Place{Anchor::Centre(), {kInfoX, 40.0f}, {84.0f, 84.0f}});
  gift.catchPresses = false;
  auto& bob = gift.gameObject().AddComponent<plat::Animator>();
  // The first and last keys are equal, so the loop repeats every 1.2 seconds without a jump.
  bob.AddState("wiggle").Track(plat::RotationOf(gift.gameObject()), {{0.0, -8.0f}, {0.6, 8.0f}, {1.2, -8.0f}}).Loop();
  bob.defaultState = "wiggle";

  // The caption must not be empty: the button would then be made with an icon and no label, and
  // the lookup of the price label below would find nothing.
  plat::Button& button = kit::WideButton(engine, "spinBtn", &spin, "0000", kit::ButtonColor::Green,
                                         Place{Anchor::Centre(), {kInfoX, 150.0f}, {260.0f, 80.0f}}, "icon_coin");
  button.OnClick(purchaser, "SpinTheFish");
  purchaser.spinButton = &button;
  // The caption is the one label under the button, so the search can only find that.
  purchaser.fishPriceTx = button.gameObject().GetComponentInChildren<plat::Label>();
}

// The won fish: it swims in a slowly turning glow, with its name and the control that puts it to use.
plat::GameObject& Preview(plat::Engine& engine, plat::GameObject& board, game::DailyBonusController& wheel) {
  plat::GameObject& preview = kit::Element(engine, "fishPreviewPanel", &board, Place{Anchor::Stretch(), {}, {}});
  plat::Image& rays = kit::Picture(engine, "rays", &preview, UiArt("wheel_rays"), Place{Anchor::Centre(), {0.0f, -40.0f}, {380.0f, 380.0f}});
  rays.catchPresses = false;
  auto& turn = rays.gameObject().AddComponent<plat::Animator>();
  // One full turn in 12 seconds; 0 and -360 are the same angle, so the loop has no seam.
  turn.AddState("turn").Track(plat::RotationOf(rays.gameObject()), {{0.0, 0.0f}, {12.0, -360.0f}}).Loop();
  turn.defaultState = "turn";

  // The reveal scales this wrapper, not the fish, so it does not interfere with the swimming
  // motion inside.
  plat::GameObject& pose = kit::Element(engine, "wonPose", &preview, Place{Anchor::Centre(), {0.0f, -40.0f}, {230.0f, 184.0f}});
  const kit::SwimmingFishParts fish = kit::SwimmingFish(engine, "wonFish", &pose, "FishyBoy", Place{Anchor::Centre(), {}, {230.0f, 184.0f}});
  wheel.fishSprite = fish.body;
  wheel.fishTailSprite = fish.tail;
  auto& reveal = pose.AddComponent<plat::Animator>();
  reveal.realTime = true;
  // Plays once, without a loop: grows from nothing to 1.2 in 0.35 seconds, then settles at full
  // size by 0.5.
  reveal.AddState("reveal").Track(plat::ScaleOf(pose), {{0.0, {0.0f, 0.0f}}, {0.35, {1.2f, 1.2f}}, {0.5, {1.0f, 1.0f}}});
  reveal.defaultState = "reveal";

  kit::Text(engine, "newFish", &preview, plat::Tr("New fish!"), kit::TextStyle::BigNumber, Place{Anchor::Top(), {0.0f, 0.0f}, {500.0f, 56.0f}});
  wheel.fishName = &kit::Text(engine, "fishName", &preview, "", kit::TextStyle::Title, Place{Anchor::Centre(), {0.0f, 88.0f}, {500.0f, 44.0f}});

  // The button and the badge share this place, so only one of them should be active at a time; the
  // badge starts off.
  const Place below{Anchor::Bottom(), {0.0f, -8.0f}, {230.0f, 72.0f}};
  plat::Button& use = kit::WideButton(engine, "useWonFishBtn", &preview, plat::Tr("USE IT"), kit::ButtonColor::Green, below, "icon_check");
  plat::GameObject& inUse = StatusBadge(engine, "wonFishInUse", preview, plat::Tr("IN USE"), "icon_check", badge::kGreen, below);
  auto& pop = inUse.AddComponent<plat::Animator>();
  pop.realTime = true;
  pop.AddState("pop").Track(plat::ScaleOf(inUse), {{0.0, {0.6f, 0.6f}}, {0.15, {1.1f, 1.1f}}, {0.25, {1.0f, 1.0f}}});
  pop.defaultState = "pop";
  inUse.SetActive(false);
  use.OnClick(wheel, "SetFishAsUsed");
  wheel.useWonFish = &use.gameObject();
  wheel.wonFishInUse = &inUse;
  preview.SetActive(false);
  return preview;
}

// Shown instead of the wheel once every fish is owned.
plat::GameObject& AllOwnedNotice(plat::Engine& engine, plat::GameObject& board) {
  plat::GameObject& notice = kit::Element(engine, "unlockedAll", &board, Place{Anchor::Stretch(), {}, {}});
  plat::Image& trophy = kit::Picture(engine, "trophy", &notice, UiArt("icon_trophy"), Place{Anchor::Centre(), {0.0f, -70.0f}, {150.0f, 150.0f}});
  auto& shine = trophy.gameObject().AddComponent<plat::Animator>();
  shine.AddState("shine").Track(plat::ScaleOf(trophy.gameObject()), {{0.0, {1.0f, 1.0f}}, {0.8, {1.08f, 1.08f}}, {1.6, {1.0f, 1.0f}}}).Loop();
  shine.defaultState = "shine";
  kit::Text(engine, "title", &notice, "Every fish is yours!", kit::TextStyle::Title, Place{Anchor::Centre(), {0.0f, 50.0f}, {600.0f, 48.0f}});
  kit::Text(engine, "text", &notice, "You have won all seven fish.\nRaise them in the fish tab.", kit::TextStyle::Body,
            Place{Anchor::Centre(), {0.0f, 125.0f}, {600.0f, 70.0f}});
  notice.SetActive(false);
  return notice;
}

}  // namespace

void BuildEggPanel(plat::Engine& engine, plat::GameObject& content) {
  plat::GameObject& board = kit::Element(engine, "fishWheel", &content, Place{Anchor::Stretch(), {}, {}});
  board.SetTag("BonusBoard");
  // Both components must exist before the parts are built, because SpinSide and Preview write into
  // them and bind buttons to their methods.
  auto& wheel = board.AddComponent<game::DailyBonusController>();
  auto& purchaser = board.AddComponent<game::FishPurchaser>();
  Slices(wheel);
  wheel.SpineSound = &Sound(engine, board, "spinTick", "spin_tick");
  wheel.ChoiceEndedSound = &Sound(engine, board, "spinEnd", "spin_end");
  wheel.fishSprites = FishPictures();
  purchaser.audioSource = &Sound(engine, board, "spinPaid", "");
  purchaser.purchaseSfx = "purchase";
  purchaser.ranOutCoinPanel = &CoinsShortPanel(engine);

  plat::GameObject& spin = kit::Element(engine, "fishSpinPanel", &board, Place{Anchor::Stretch(), {}, {}});
  SpinSide(engine, spin, wheel, purchaser);
  wheel.fishSpinPanel = &spin;
  // The same object as the wheel's fishSpinPanel: when one component shows or hides it, the other
  // is affected too.
  purchaser.SpinPanel = &spin;
  wheel.fishPreviewPanel = &Preview(engine, board, wheel);
  purchaser.unlockedAll = &AllOwnedNotice(engine, board);
}

}  // namespace scenes::shop
