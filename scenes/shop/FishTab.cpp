/*
 * Builds the shop's fish tab: a tank with one fish and its browse and use controls on the left,
 * two stat cards on the right. The code lays the parts out and wires them to two components on the
 * tab: the chooser, whose operations the controls call by name, and the upgrade handler, which
 * receives the lit bar segments. Both components are added first, because the builders store
 * pointers to the new widgets in them. Movement comes from animator states on the fish and on each
 * segment.
 */
#include <array>
#include <string>
#include <vector>

#include "core/FishTable.h"
#include "meta/fish/FishUpgradeHandler.h"
#include "meta/fish/PlayerChooser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "scenes/kit/ButtonLook.h"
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

constexpr float kShowcaseX = -235.0f;  // the tank's centre in the tab
// A card is 450 wide, so it runs from 20 to 470. The next control ends at 2 (centre -30, half
// width 32), which leaves a gap of 18 before the cards.
constexpr float kCardsX = 245.0f;      // the stat cards' centre
constexpr Vec2 kCard{450.0f, 190.0f};
constexpr Vec2 kRaiseControl{150.0f, 60.0f};
constexpr Vec2 kSegment{40.0f, 48.0f};
// Measured from left edge to left edge: a segment is 40 wide, so 10 stays free between neighbours.
constexpr float kSegmentPitch = 50.0f;
constexpr double kSegmentDelay = 0.04;  // each segment of a bar pops a little after the one before

// Feedback on the shown fish: it pops in when it changes, and jumps in a flash of gold on a raise.
plat::Animator& FishFeedback(plat::GameObject& pose, plat::Image& glow) {
  // No default state is set, so the fish stands still until a state is played by name. Renaming a
  // state here needs the same change where it is played.
  auto& look = pose.AddComponent<plat::Animator>();
  look.realTime = true;
  look.AddState("fishIn").Track(plat::ScaleOf(pose), {{0.0, {0.6f, 0.6f}}, {0.16, {1.08f, 1.08f}}, {0.26, {1.0f, 1.0f}}});
  // The fish is at rest by 0.4, while the glow grows and fades until 0.5. The glow is switched on
  // as the state starts and off as it ends. It hangs under the pose, so the fish's squash and
  // stretch scales it too.
  look.AddState("raised")
      .Track(plat::ScaleOf(pose), {{0.0, {1.0f, 1.0f}}, {0.1, {1.16f, 0.9f}}, {0.22, {0.94f, 1.08f}}, {0.4, {1.0f, 1.0f}}})
      .Track(plat::ScaleOf(glow.gameObject()), {{0.0, {0.3f, 0.3f}}, {0.5, {1.3f, 1.3f}}})
      .Track(plat::AlphaOf(glow), {{0.0, 1.0f}, {0.5, 0.0f}})
      .At(0.0, plat::SetTo(plat::ActiveOf(glow.gameObject()), true))
      .AtEnd(plat::SetTo(plat::ActiveOf(glow.gameObject()), false));
  return look;
}

// The tank with the shown fish, its name, the browse controls and the use control or the in-use
// marker under it.
void Showcase(plat::Engine& engine, plat::GameObject& tab, game::PlayerChooser& chooser) {
  plat::Image& tank = kit::Picture(engine, "fishTank", &tab, UiArt("fishtab_tank"),
                                   Place{Anchor::Centre(), {kShowcaseX, -20.0f}, {400.0f, 300.0f}});
  tank.catchPresses = false;
  // Fish and glow share this parent, so scaling one object moves both, while the tank and the name
  // keep their size.
  plat::GameObject& pose = kit::Element(engine, "fishPose", &tank.gameObject(), Place{Anchor::Centre(), {10.0f, 22.0f}, {200.0f, 160.0f}});
  plat::Image& glow = kit::Picture(engine, "raiseGlow", &pose, UiArt("wheel_rays"), Place{Anchor::Centre(), {}, {300.0f, 300.0f}});
  glow.catchPresses = false;
  glow.gameObject().SetActive(false);
  const kit::SwimmingFishParts fish = kit::SwimmingFish(engine, "shownFish", &pose, "FishyBoy", Place{Anchor::Centre(), {}, {200.0f, 160.0f}});
  chooser.fishImgPlaceholder = fish.body;
  chooser.fishTailPlaceholder = fish.tail;
  chooser.fishLook = &FishFeedback(pose, glow);
  chooser.fishNameText = &kit::Text(engine, "fishName", &tank.gameObject(), "", kit::TextStyle::Title,
                                    Place{Anchor::Top(), {0.0f, 30.0f}, {360.0f, 44.0f}});

  // The tank is 400 wide and the controls stand 205 from its centre, so they straddle its left and
  // right edges.
  plat::Button& prev = kit::RoundButton(engine, "prevFishBtn", &tab, "icon_prev", Place{Anchor::Centre(), {kShowcaseX - 205.0f, -20.0f}, {64.0f, 68.0f}});
  plat::Button& next = kit::RoundButton(engine, "nextFishBtn", &tab, "icon_next", Place{Anchor::Centre(), {kShowcaseX + 205.0f, -20.0f}, {64.0f, 68.0f}});
  prev.OnClick(chooser, "PrevFish");
  next.OnClick(chooser, "NextFish");
  chooser.prevBtn = &prev;
  chooser.nextBtn = &next;
  // With one fish the rules leave previous pressable, with nothing before it: it shows grey.
  prev.gameObject().GetComponent<kit::ButtonLook>()->ready = [&chooser] { return chooser.fishIndex > 0; };

  // The use control and the in-use marker share this place, so just one of them should show at a
  // time; the chooser is given both. The tank ends at 130 and this place starts at 146, as y grows
  // downwards.
  const Place below{Anchor::Centre(), {kShowcaseX, 178.0f}, {210.0f, 64.0f}};
  plat::Button& use = kit::WideButton(engine, "useFishBtn", &tab, plat::Tr("USE"), kit::ButtonColor::Green, below, "icon_check");
  use.OnClick(chooser, "SetFish");
  chooser.useGameObj = &use.gameObject();
  chooser.inUseGameObj = &StatusBadge(engine, "fishInUse", tab, plat::Tr("IN USE"), "icon_check", badge::kGreen, below);
}

// One level segment: the grey slot, and over it the lit segment that pops in each time it shows.
plat::GameObject& Segment(plat::Engine& engine, plat::GameObject& bar, int index) {
  const float x = static_cast<float>(index) * kSegmentPitch;
  plat::Image& slot = kit::Picture(engine, "slot" + std::to_string(index + 1), &bar, UiArt("segment_off"),
                                   Place{Anchor::Left(), {x, 0.0f}, kSegment});
  slot.catchPresses = false;
  plat::Image& lit = kit::Picture(engine, "lit", &slot.gameObject(), UiArt("segment_on"), Place{Anchor::Centre(), {}, kSegment});
  lit.catchPresses = false;
  auto& pop = lit.gameObject().AddComponent<plat::Animator>();
  pop.realTime = true;
  // The second zero key holds the segment invisible until its turn. Index 3 waits until 0.12,
  // peaks at 0.26 and rests at 0.36; for index 0 both zero keys fall at 0.0.
  const double at = kSegmentDelay * index;
  pop.AddState("fill").Track(plat::ScaleOf(lit.gameObject()),
                             {{0.0, {0.0f, 0.0f}}, {at, {0.0f, 0.0f}}, {at + 0.14, {1.25f, 1.25f}}, {at + 0.24, {1.0f, 1.0f}}});
  pop.defaultState = "fill";
  // The lit part is returned, not the slot, so hiding it leaves the grey slot in view.
  return lit.gameObject();
}

struct StatLook {
  // Chooses the chooser's fields and operations, and is also built into the names of the card's
  // parts, such as "paid_attack".
  const char* name;  // "attack" or "health"
  const char* title;
  const char* icon;
  float y;
};

// A stat card: icon and title, the raise controls (paid, free, or the max marker) and the bar.
void StatCard(plat::Engine& engine, plat::GameObject& tab, game::PlayerChooser& chooser, std::vector<plat::ObjectRef>& filler,
              const StatLook& look) {
  plat::Image& card = kit::Picture(engine, std::string(look.name) + "Card", &tab, UiArt("fishtab_card"),
                                   Place{Anchor::Centre(), {kCardsX, look.y}, kCard});
  card.borders = {48.0f, 48.0f, 48.0f, 48.0f};
  card.borderScale = 0.5f;
  plat::GameObject& face = card.gameObject();
  kit::Picture(engine, "icon", &face, UiArt(look.icon), Place{Anchor::TopLeft(), {22.0f, 20.0f}, {62.0f, 62.0f}});
  plat::Label& title = kit::Text(engine, "title", &face, look.title, kit::TextStyle::Hud, Place{Anchor::TopLeft(), {96.0f, 20.0f}, {170.0f, 62.0f}});
  title.align = plat::TextAlign::Left;

  const Place control{Anchor::TopRight(), {-22.0f, 21.0f}, kRaiseControl};
  // Compared as a std::string, since comparing two const char* would compare addresses. A name
  // other than "attack" is wired as health.
  const bool attack = std::string(look.name) == "attack";
  plat::Button& paid = kit::SmallButton(engine, std::string("paid_") + look.name, &face, "100", "icon_coin", control);
  paid.OnClick(chooser, attack ? "UpgradeFishAttackMultiplier" : "UpgradeFishHealthMultiplier");
  plat::Button& free = kit::WideButton(engine, std::string("free_") + look.name, &face, "FREE", kit::ButtonColor::Green, control, "icon_video");
  free.OnClick(chooser, attack ? "FreeUpgradeAttackMultiplier" : "FreeUpgradeHealthMultiplier");
  plat::GameObject& max = StatusBadge(engine, std::string("max_") + look.name, face, "MAX", "icon_star", badge::kGold, control);
  auto* price = paid.gameObject().GetComponentInChildren<plat::Label>();
  (attack ? chooser.PaidAttackUpgradeBtn : chooser.PaidHealthUpgradeBtn) = &paid;
  (attack ? chooser.FreeAttackUpgradeBtn : chooser.FreeHealthUpgradeBtn) = &free;
  (attack ? chooser.amountAttackPaidUpgradeBtn : chooser.amountHealthPaidUpgradeBtn) = price;
  (attack ? chooser.MaxAttackUpgradeBtn : chooser.MaxHealthUpgradeBtn) = &max;

  // The last segment needs its width but no gap after it. With a top level of 5, for example, that
  // gives 50 * 4 + 40 = 240.
  const float barWidth = kSegmentPitch * (game::FishTable::kTopLevel - 1) + kSegment.x;
  plat::GameObject& bar = kit::Element(engine, std::string(look.name) + "Bar", &face,
                                       Place{Anchor::Bottom(), {0.0f, -30.0f}, {barWidth, kSegment.y}});
  // Segments are appended from the lowest level up, so filler[0] is the first one. A second call
  // with the same list would add a second set behind it.
  for (int level = 0; level < game::FishTable::kTopLevel; ++level) filler.push_back(&Segment(engine, bar, level));
}

}  // namespace

void BuildFishTab(plat::Engine& engine, plat::GameObject& content) {
  plat::GameObject& tab = kit::Element(engine, "fishTab", &content, Place{Anchor::Stretch(), {}, {}});
  auto& bars = tab.AddComponent<game::FishUpgradeHandler>();
  auto& chooser = tab.AddComponent<game::PlayerChooser>();
  chooser.fishesSpriteArray = FishPictures();
  chooser.fishUpgraded = "upgrade";
  // Taken from the picture list, so it must come after the list is set; a fish added there is
  // counted without a change here.
  chooser.amountOfFish = static_cast<int>(chooser.fishesSpriteArray.size());
  chooser.ranOutCoinPanel = &CoinsShortPanel(engine);
  Showcase(engine, tab, chooser);
  StatCard(engine, tab, chooser, bars.AttackFiller, {"attack", plat::Tr("Attack"), "fishtab_attack", -105.0f});
  StatCard(engine, tab, chooser, bars.HealthFiller, {"health", plat::Tr("Health"), "icon_health", 105.0f});
}

}  // namespace scenes::shop
