/*
 * Builds the gun tab: a carousel of guns, the use, in-use or buy entry below it, and two rows that
 * raise a gun's damage and fill speed. The selector, which comes from the panel, takes the browse,
 * use and buy presses; the upgrade handler and the purchase component are added to this view and
 * receive the entries, segments, prices and max markers. The two rows share one builder, driven by
 * a table that says which member each part goes into. The cross links between components are set
 * last, once the carousel has filled the selector's list of guns.
 */
#include <array>
#include <string>
#include <vector>

#include "meta/guns/GunChooserScript.h"
#include "meta/guns/GunPurchaseUpgrade.h"
#include "meta/guns/GunSelector.h"
#include "core/GunTable.h"
#include "meta/guns/UpgradeHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/GunPanelParts.h"
#include "scenes/shop/StatusBadge.h"

namespace scenes::shop::guns {

using kit::Place;
using kit::UiArt;
using plat::Anchor;
using plat::Vec2;

namespace {

constexpr Vec2 kShowcase{-230.0f, -30.0f};  // the carousel's middle in the body
constexpr Vec2 kShowcaseSize{420.0f, 276.0f};
constexpr float kStatusY = 178.0f;
constexpr Vec2 kGunSize{250.0f, 150.0f};
// Measured from the showcase's centre: its lower edge is at 138, so a lit dot of 22 ends at 123,
// inside the picture.
constexpr float kDotsY = 112.0f;  // the page dots (which of the four guns shows), on the showcase's sand
constexpr float kDotSpacing = 28.0f;
constexpr Vec2 kRowSize{430.0f, 140.0f};
constexpr float kRowsX = 255.0f;
constexpr Vec2 kSegment{28.0f, 34.0f};
// Segments are 28 wide, so 3 stays free between them. Eight of them start at 24 and end at 24 + 7
// * 31 + 28 = 269, short of the price control, whose left edge is at 304.
constexpr float kSegmentSpacing = 31.0f;

// The page dots stand centred under the showcase, one a gun.
float DotX(int position) {
  // Positions count from 1, so the middle is half of count + 1. With four guns it is 2.5, which
  // puts the dots at -42, -14, 14 and 42.
  const float middle = (static_cast<float>(game::GunTable::kCount) + 1.0f) * 0.5f;
  return (static_cast<float>(position) - middle) * kDotSpacing;
}

// Needs a button with a child named "caption" that carries a label; the result of the search is
// used without a check.
plat::Label& CaptionOf(plat::Button& button) {
  return *button.gameObject().FindChild("caption")->GetComponent<plat::Label>();
}

// One gun on the showcase, with its page dot lit: round dots, so they read as "which of four" and
// not as a rating (the gun's levels are the segments of its raise rows). The gun pops in each time it is shown
// and flashes in "UpgradeAnim" when a level goes up; the dot stays where it is.
plat::GameObject& GunDisplay(plat::Engine& engine, plat::GameObject& showcase, const game::ShopGun& gun) {
  // Stretched over the showcase, so the lit dot's place is counted from the same centre as the
  // grey dots and lands on its own one. The dot hangs here and not under "look", which keeps it
  // out of the scaling.
  plat::GameObject& display = kit::Element(engine, "gunDisplay_" + std::string(gun.id), &showcase, Place{Anchor::Stretch(), {}, {}});
  plat::GameObject& look = kit::Element(engine, "look", &display, Place{Anchor::Centre(), {0.0f, -18.0f}, kGunSize});
  plat::Image& sparkle = kit::Picture(engine, "sparkle", &look, UiArt("guntab_sparkle"), Place{Anchor::Centre(), {}, {300.0f, 210.0f}});
  // Hidden through its alpha and left active: "UpgradeAnim" brings it up and takes it back to 0 by
  // 0.6, so no switching on and off is needed.
  sparkle.color.a = 0.0f;
  sparkle.catchPresses = false;
  kit::Picture(engine, "picture", &look, GunArt(std::string(gun.id)), Place{Anchor::Stretch(), {}, {}}).catchPresses = false;
  kit::Picture(engine, "dot", &display, UiArt("page_dot"), Place{Anchor::Centre(), {DotX(gun.position), kDotsY}, {22.0f, 22.0f}})
      .catchPresses = false;

  auto& animator = display.AddComponent<plat::Animator>();
  animator.realTime = true;
  animator.AddState("GunIn").Track(plat::ScaleOf(look), {{0.0, {0.8f, 0.8f}}, {0.14, {1.06f, 1.06f}}, {0.24, {1.0f, 1.0f}}});
  animator.AddState("UpgradeAnim")
      .Track(plat::ScaleOf(look), {{0.0, {1.0f, 1.0f}}, {0.12, {1.22f, 1.22f}}, {0.3, {0.94f, 0.94f}}, {0.45, {1.0f, 1.0f}}})
      .Track(plat::AlphaOf(sparkle), {{0.0, 0.0f}, {0.1, 1.0f}, {0.35, 1.0f}, {0.6, 0.0f}})
      .Track(plat::ScaleOf(sparkle.gameObject()), {{0.0, {0.7f, 0.7f}}, {0.6, {1.2f, 1.2f}}});
  animator.defaultState = "GunIn";
  return display;
}

// The showcase with its four guns, their name over it and the browse controls at its sides.
void Carousel(plat::Engine& engine, plat::GameObject& view, game::GunSelector& selector) {
  selector.GunName = &kit::Text(engine, "gunName", &view, "", kit::TextStyle::Title,
                                Place{Anchor::Centre(), {kShowcase.x, -198.0f}, {420.0f, 44.0f}});
  plat::Image& showcase = kit::Picture(engine, "gunShowcase", &view, UiArt("guntab_stage"), Place{Anchor::Centre(), kShowcase, kShowcaseSize});
  // The grey dots belong to the showcase itself, so they stay while the gun displays, each with
  // its lit dot, come and go.
  for (const game::ShopGun& gun : game::GunTable::All()) {
    kit::Picture(engine, "dotOff", &showcase.gameObject(), UiArt("page_dot_off"),
                 Place{Anchor::Centre(), {DotX(gun.position), kDotsY}, {16.0f, 16.0f}})
        .catchPresses = false;
  }
  for (const game::ShopGun& gun : game::GunTable::All()) {
    // Stored by position, not by the order of the table, so stepping through the list follows the
    // dots from left to right. Positions must run from 1 without gaps or repeats, or an entry is
    // left unset or overwritten.
    selector.Guns[static_cast<std::size_t>(gun.position - 1)] = &GunDisplay(engine, showcase.gameObject(), gun);
  }
  selector.PrevBtn = &kit::RoundButton(engine, "gunPrevBtn", &view, "icon_prev",
                                       Place{Anchor::Centre(), {kShowcase.x - kShowcaseSize.x * 0.5f, kShowcase.y}, {64.0f, 68.0f}});
  // The operation is given by name, so renaming it in the selector needs the same change here.
  selector.PrevBtn->OnClick(selector, "Decrease");
  selector.NextBtn = &kit::RoundButton(engine, "gunNextBtn", &view, "icon_next",
                                       Place{Anchor::Centre(), {kShowcase.x + kShowcaseSize.x * 0.5f, kShowcase.y}, {64.0f, 68.0f}});
  selector.NextBtn->OnClick(selector, "Increase");
}

// Under the showcase: use, in use, or buy with the price; one shows at a time.
void StatusEntries(plat::Engine& engine, plat::GameObject& view, game::GunSelector& selector, game::UpgradeHandler& handler) {
  const Place place{Anchor::Centre(), {kShowcase.x, kStatusY}, {220.0f, 64.0f}};
  plat::Button& use = kit::WideButton(engine, "gunUseBtn", &view, plat::Tr("USE"), kit::ButtonColor::Green, place, "icon_check");
  use.OnClick(selector, "SetGunChoosed");
  plat::GameObject& inUse = StatusBadge(engine, "gunInUse", view, plat::Tr("IN USE"), "icon_check", badge::kGreen, place);
  plat::Button& buy = kit::WideButton(engine, "gunBuyBtn", &view, "0000", kit::ButtonColor::Orange, place, "icon_coin");
  buy.OnClick(selector, "PurchaseGun");
  selector.GunPriceText = &CaptionOf(buy);
  // The handler gets three plain objects, so the order use, in use, buy is what gives each its
  // meaning; keep it when adding an entry.
  handler.GunBuyStatusBtn = {&use.gameObject(), &inUse, &buy.gameObject()};
  PopWhenShown(use.gameObject(), 0.7f);
  MarkerInAControlsPlace(inUse);
  PopWhenShown(buy.gameObject(), 0.7f);
  // All three stand in the same place, so they start hidden and one is shown once the gun's status
  // is known.
  for (const plat::ObjectRef& entry : handler.GunBuyStatusBtn) entry->SetActive(false);
}

// What one raise row shows and where its parts go in the components.
struct RaiseRow {
  const char* name;  // also the control's name
  const char* title;
  const char* hint;
  const char* icon;
  float y;
  // Pointers to members: they name a field without an object, and Row applies them to the handler
  // or the purchase component it is given. A new stat thus needs a table entry and its fields, not
  // another builder.
  std::vector<plat::ObjectRef> game::UpgradeHandler::*segments;
  plat::Ref<plat::Label> game::GunPurchaseUpgrade::*price;
  plat::ObjectRef game::GunPurchaseUpgrade::*max;
  plat::Ref<plat::Button> game::GunPurchaseUpgrade::*control;
  const char* operation;
};

// A compile-time table, so Tr cannot depend here on the language chosen at run time. The rows are
// 140 high and centred at -118 and 40, which leaves 18 between them.
constexpr std::array<RaiseRow, 2> kRows{{
    {"payDamage", plat::Tr("Damage"), plat::Tr("Harder hits on the bosses"), "guntab_damage", -118.0f, &game::UpgradeHandler::Damage,
     &game::GunPurchaseUpgrade::amountUpgradeDamage, &game::GunPurchaseUpgrade::maxDamage,
     &game::GunPurchaseUpgrade::payDamage, "IncreaseGunDamageMultiplier"},
    {"payFillSpeed", plat::Tr("Fill speed"), plat::Tr("Each fish eaten fills more"), "guntab_fillspeed", 40.0f, &game::UpgradeHandler::FillSpeed,
     &game::GunPurchaseUpgrade::amountUpgradeFillSpeed, &game::GunPurchaseUpgrade::maxFillSpeed,
     &game::GunPurchaseUpgrade::payFillSpeed, "IncreaseGunFillSpeedMultiplier"},
}};

// A card with the stat's icon, name and hint, its eight-step bar and its raise control (the
// price), over which the max marker shows at the top level.
void Row(plat::Engine& engine, plat::GameObject& view, const RaiseRow& row, game::UpgradeHandler& handler,
         game::GunPurchaseUpgrade& upgrades) {
  plat::GameObject& card = kit::Panel(engine, std::string(row.name) + "Row", &view, Place{Anchor::Centre(), {kRowsX, row.y}, kRowSize});
  kit::Picture(engine, "icon", &card, UiArt(row.icon), Place{Anchor::Left(), {18.0f, -26.0f}, {60.0f, 60.0f}});
  plat::Label& title = kit::Text(engine, "title", &card, row.title, kit::TextStyle::Hud, Place{Anchor::Left(), {88.0f, -40.0f}, {220.0f, 36.0f}});
  title.align = plat::TextAlign::Left;
  plat::Label& hint = kit::Text(engine, "hint", &card, row.hint, kit::TextStyle::Small, Place{Anchor::Left(), {88.0f, -12.0f}, {240.0f, 24.0f}});
  hint.align = plat::TextAlign::Left;
  // Both pictures of a step are children of the card at the same place. Just the lit one goes to
  // the handler, lowest step first, so hiding it uncovers the grey one.
  for (int i = 0; i < game::GunTable::kTopLevel; ++i) {
    const Place place{Anchor::Left(), {24.0f + static_cast<float>(i) * kSegmentSpacing, 36.0f}, kSegment};
    kit::Picture(engine, "segmentOff", &card, UiArt("segment_off"), place).catchPresses = false;
    plat::Image& on = kit::Picture(engine, "segmentOn", &card, UiArt("segment_on"), place);
    on.catchPresses = false;
    PopWhenShown(on.gameObject(), 0.5f);
    (handler.*row.segments).push_back(&on.gameObject());
  }
  const Place pricePlace{Anchor::Right(), {-16.0f, 30.0f}, {110.0f, 52.0f}};
  plat::Button& pay = kit::SmallButton(engine, row.name, &card, "000", "icon_coin", pricePlace);
  // The two raise controls have different names but share this tag, so they can be found as a
  // group.
  pay.gameObject().SetTag("UpgradeGunBtn");
  pay.OnClick(upgrades, row.operation);
  upgrades.*row.control = &pay;
  upgrades.*row.price = &CaptionOf(pay);
  plat::GameObject& max = StatusBadge(engine, std::string(row.name) + "Max", card, "MAX", "icon_star", badge::kGold, pricePlace);
  MarkerInAControlsPlace(max);
  // The marker covers the price control's place, so it starts hidden; the purchase component gets
  // both.
  max.SetActive(false);
  upgrades.*row.max = &max;
}

}  // namespace

// Expects the selector, chooser, coins panel and sound in `shared` to be set already, since they
// are stored in the components here.
void BuildGunTab(plat::Engine& engine, plat::GameObject& view, const GunPanelShared& shared) {
  game::GunSelector& selector = *shared.selector;
  auto& handler = view.AddComponent<game::UpgradeHandler>();
  auto& upgrades = view.AddComponent<game::GunPurchaseUpgrade>();
  Carousel(engine, view, selector);
  StatusEntries(engine, view, selector, handler);
  for (const RaiseRow& row : kRows) Row(engine, view, row, handler, upgrades);

  // The handler and the purchase component both sit on the view, so both links point to the same
  // object. The selector sits elsewhere, on the object handed to the purchase component below.
  selector.Upgradehandler = &view;
  selector.gpu = &view;
  selector.gunChooser = shared.chooser;
  selector.RanOutOfCoinPanel = shared.notEnough;
  selector.audioSource = shared.sound;
  selector.purchaseSfx = "purchase";
  upgrades.gunSelectorObj = &selector.gameObject();
  // Must come after Carousel: the assignment takes the list as it stands at this moment, and
  // before that call the displays are not in it.
  upgrades.guns = selector.Guns;
  upgrades.RanOutOfCoinPanel = shared.notEnough;
  upgrades.audioSource = shared.sound;
  upgrades.upgradeSfx = "upgrade";
}

}  // namespace scenes::shop::guns
