#include <array>
#include <string>

#include "core/GoToHall.h"
#include "core/StageTable.h"
#include "meta/MapManager.h"
#include "meta/StageChoiceMarker.h"
#include "meta/StageManager.h"
#include "meta/StageUnlockLook.h"
#include "core/CoinDuckManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/MenuScenes.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/ShortPanel.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

using kit::Place;
using kit::UiArt;
using plat::Anchor;
using plat::Vec2;

namespace {

constexpr Vec2 kThumb{150.0f, 100.0f};
constexpr plat::Color kOpenSea{0.180f, 0.525f, 0.757f, 1.0f};  // #2e86c1, the map's own sea at its edge

// The scene parts of one stage that the map's components are given.
struct StageView {
  plat::GameObject* unlocked = nullptr;  // null for the first stage, which is never locked
  plat::GameObject* locked = nullptr;
  plat::GameObject* badge = nullptr;
  plat::Label* percent = nullptr;
  plat::GameObject* marker = nullptr;
};

std::string Thumb(const game::StageInfo& stage) { return "art/stage/" + std::string(stage.art) + "/thumb"; }

// A gold frame that pulses behind the chosen stage's picture.
plat::GameObject& ChoiceMarker(plat::Engine& engine, plat::GameObject& parent) {
  plat::Image& frame = kit::Picture(engine, "chosen", &parent, UiArt("panel"), Place{Anchor::Centre(), {}, {kThumb.x + 20.0f, kThumb.y + 20.0f}});
  frame.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  frame.borderScale = 0.25f;
  frame.color = {1.0f, 0.824f, 0.247f, 1.0f};  // coin gold over the cream face
  frame.catchPresses = false;
  auto& pulse = frame.gameObject().AddComponent<plat::Animator>();
  pulse.AddState("pulse")
      .Track(plat::ScaleOf(frame.gameObject()), {{0.0, {1.0f, 1.0f}}, {0.5, {1.06f, 1.08f}}, {1.0, {1.0f, 1.0f}}})
      .Loop();
  pulse.defaultState = "pulse";
  frame.gameObject().SetActive(false);
  return frame.gameObject();
}

// The stage's picture as its choose control.
plat::GameObject& ChooseControl(plat::Engine& engine, plat::GameObject& parent, const game::StageInfo& stage,
                                game::MapManager& map) {
  plat::Image& thumb = kit::Picture(engine, "choose", &parent, Thumb(stage), Place{Anchor::Centre(), {}, kThumb});
  plat::Button& choose = kit::MakeButton(thumb.gameObject());
  choose.OnClick([&map, id = stage.id] { map.ChooseStage(id); });
  return thumb.gameObject();
}

// The completion badge: a star and the percentage, under the island.
void Badge(plat::Engine& engine, plat::GameObject& group, StageView& view) {
  plat::Image& pill = kit::Picture(engine, "completion", &group, UiArt("panel"), Place{Anchor::Centre(), {0.0f, 78.0f}, {140.0f, 44.0f}});
  pill.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  pill.borderScale = 0.25f;
  kit::Picture(engine, "star", &pill.gameObject(), UiArt("icon_star"), Place{Anchor::Left(), {6.0f, 0.0f}, {36.0f, 36.0f}});
  view.percent = &kit::Text(engine, "percent", &pill.gameObject(), "0%", kit::TextStyle::Hud,
                            Place{Anchor::Right(), {-10.0f, 0.0f}, {88.0f, 44.0f}});
  view.badge = &pill.gameObject();
  view.badge->SetActive(false);
}

// A locked stage's picture answers a press with its click and a shake of its lock: it cannot be
// chosen yet, and the price controls under it say how to open it.
void ShakeWhenPressed(plat::Image& thumb, plat::Image& lock) {
  lock.catchPresses = false;
  plat::GameObject& shaken = lock.gameObject();
  auto& shake = shaken.AddComponent<plat::Animator>();
  shake.realTime = true;
  shake.AddState("shake").Track(plat::RotationOf(shaken),
                                {{0.0, 0.0f}, {0.06, -16.0f}, {0.14, 14.0f}, {0.22, -9.0f}, {0.3, 5.0f}, {0.36, 0.0f}});
  kit::MakeButton(thumb.gameObject()).OnClick([&shake] { shake.Play("shake"); });
}

// On a phone the price controls are drawn larger, and further under the picture, so that a thumb
// meets one of them and not the picture above (which only shakes): `side` -1 left, 1 right.
void PriceOnTouchScreen(plat::Button& price, float side) {
  kit::OnTouchScreen(price.gameObject(), {side * 62.0f, 108.0f}, {118.0f, 64.0f});
}

// The locked look: the picture greyed with a lock, and the two purchase controls under it.
void LockedView(plat::Engine& engine, plat::GameObject& group, const game::StageInfo& stage, game::StageManager& stages,
                StageView& view) {
  plat::GameObject& locked = kit::Element(engine, std::string(stage.id) + "Locked", &group, Place{Anchor::Stretch(), {}, {}});
  plat::Image& thumb = kit::Picture(engine, "thumb", &locked, Thumb(stage), Place{Anchor::Centre(), {}, kThumb});
  thumb.color = kit::palette::kLockedTint;
  plat::Image& lock = kit::Picture(engine, "lock", &locked, UiArt("icon_lock"), Place{Anchor::Centre(), {}, {56.0f, 56.0f}});
  ShakeWhenPressed(thumb, lock);
  plat::Button& coins = kit::SmallButton(engine, "buyWithCoins", &locked, std::to_string(stages.CoinPrice(stage.id)), "icon_coin",
                                         Place{Anchor::Centre(), {-56.0f, 80.0f}, {108.0f, 48.0f}});
  coins.OnClick([&stages, id = stage.id] { stages.PurchaseStageCoin(id); });
  PriceOnTouchScreen(coins, -1.0f);
  plat::Button& ducks = kit::SmallButton(engine, "buyWithDucks", &locked, std::to_string(stages.DuckPrice(stage.id)), "icon_duck",
                                         Place{Anchor::Centre(), {56.0f, 80.0f}, {108.0f, 48.0f}});
  ducks.OnClick([&stages, id = stage.id] { stages.PurchaseStageDuck(id); });
  PriceOnTouchScreen(ducks, 1.0f);
  view.locked = &locked;
}

// The opening of a bought stage, played by StageUnlockLook on its unlocked view: rays burst out
// behind the picture, the picture pops up lit, and the lock springs open and flies off it. On real
// time, so a stopped game clock never holds it.
void UnlockBurst(plat::Engine& engine, plat::GameObject& unlocked, plat::GameObject& thumb) {
  plat::Image& rays = kit::Picture(engine, "unlockRays", &unlocked, UiArt("wheel_rays"), Place{Anchor::Centre(), {}, {260.0f, 260.0f}});
  rays.catchPresses = false;
  rays.color.a = 0.0f;
  plat::Image& lock = kit::Picture(engine, "unlockLock", &unlocked, UiArt("icon_lock"), Place{Anchor::Centre(), {}, {56.0f, 56.0f}});
  lock.catchPresses = false;
  lock.color.a = 0.0f;
  auto& rect = *lock.gameObject().GetComponent<plat::UiRect>();
  auto& animator = unlocked.AddComponent<plat::Animator>();
  animator.realTime = true;
  animator.AddState(game::StageUnlockLook::kState)
      .Track(plat::AlphaOf(rays), {{0.0, 0.0f}, {0.15, 0.95f}, {0.8, 0.8f}, {1.4, 0.0f}})
      .Track(plat::RotationOf(rays.gameObject()), {{0.0, 0.0f}, {1.4, -70.0f}})
      .Track(plat::ScaleOf(rays.gameObject()), {{0.0, {0.5f, 0.5f}}, {0.3, {1.1f, 1.1f}}, {1.4, {1.25f, 1.25f}}})
      .Track(plat::ScaleOf(thumb), {{0.0, {0.8f, 0.8f}}, {0.18, {1.15f, 1.15f}}, {0.34, {0.96f, 0.96f}}, {0.45, {1.0f, 1.0f}}})
      .Track(plat::ColorOf(*thumb.GetComponent<plat::Image>()),
             {{0.0, kit::palette::kLockedTint}, {0.25, plat::Color{1.0f, 1.0f, 1.0f, 1.0f}}})
      .Track(plat::AlphaOf(lock), {{0.0, 1.0f}, {0.35, 1.0f}, {0.7, 0.0f}})
      .Track(plat::OffsetOf(rect), {{0.0, {0.0f, 0.0f}}, {0.12, {0.0f, 8.0f}}, {0.7, {46.0f, -90.0f}}})
      .Track(plat::RotationOf(lock.gameObject()), {{0.0, 0.0f}, {0.12, 0.0f}, {0.7, -40.0f}});
}

StageView StageOnMap(plat::Engine& engine, plat::GameObject& board, const game::StageInfo& stage, game::MapManager& map,
                     game::StageManager& stages) {
  StageView view;
  plat::GameObject& group = kit::Element(engine, std::string(stage.id), &board,
                                         Place{Anchor::At(stage.island.x / 1280.0f, stage.island.y / 720.0f), {}, {220.0f, 125.0f}});
  group.GetComponent<plat::UiRect>()->pivot = {0.5f, 0.5f};
  // The name stands clear above the chosen frame, which pulses out to 65 units above the centre.
  kit::Text(engine, "name", &group, std::string(stage.shownName), kit::TextStyle::SmallLight, Place{Anchor::Centre(), {0.0f, -86.0f}, {240.0f, 28.0f}});
  view.marker = &ChoiceMarker(engine, group);
  if (stage.number == 1) {
    ChooseControl(engine, group, stage, map);
  } else {
    plat::GameObject& unlocked = kit::Element(engine, std::string(stage.id) + "Unlocked", &group, Place{Anchor::Stretch(), {}, {}});
    UnlockBurst(engine, unlocked, ChooseControl(engine, unlocked, stage, map));
    unlocked.SetActive(false);
    view.unlocked = &unlocked;
    LockedView(engine, group, stage, stages, view);
  }
  Badge(engine, group, view);
  return view;
}

// A not-enough panel over a dimmed map, closed by its close control.
plat::GameObject& NotEnoughPanel(plat::Engine& engine, const std::string& name, bool ducks) {
  kit::ShortPlan plan;
  plan.name = name;
  plan.order = 500;
  plan.ducks = ducks;
  plan.unlocking = true;
  return kit::ShortPanel(engine, plan);
}

// Holds a control at its place in the map's 1280x720 box rather than at the screen's edges, so the
// map and everything on it keep the 16:9 layout whole on any screen: on a wider screen the corner
// controls stay inside the map's frame instead of straddling its edge, on a taller one they no
// longer overlap its top.
void InTheMapBox(plat::GameObject& element) {
  auto& rect = *element.GetComponent<plat::UiRect>();
  const Vec2 point = rect.anchor.min;  // a point anchor
  const Vec2 fromCentre{(point.x - 0.5f) * 1280.0f, (point.y - 0.5f) * 720.0f};
  rect.offset = rect.offset + fromCentre;
  if (rect.onTouchScreen) rect.onTouchScreen->offset = rect.onTouchScreen->offset + fromCentre;
  rect.anchor = Anchor::Centre();
}

}  // namespace

// The stage map: the stages on their islands, the wallet, the play control and the way back.
void BuildMapScene(plat::Engine& engine) {
  // The islands are painted on the map: the map and the stages on it keep the 1280x720 box whole,
  // and the room a 4:3 or 21:9 screen has beyond it is open sea.
  kit::Backdrop(engine, kit::UiArt("bg_map"), kit::BackdropFit::Contain);
  const kit::MenuBasics basics = kit::AddMenuBasics(engine, "", "map");
  kit::ScreenCover(engine, "openSea", kOpenSea, -101).gameObject().SetActive(true);

  auto& map = engine.CreateObject("MapManager").AddComponent<game::MapManager>();
  map.fadeToBlack = basics.fade;
  map.audioSource = basics.music;
  auto& stages = engine.CreateObject("StageManager").AddComponent<game::StageManager>();

  plat::GameObject& board = kit::Element(engine, "stages", nullptr, Place{Anchor::Centre(), {}, {1280.0f, 720.0f}});
  board.GetComponent<plat::UiRect>()->inSafeArea = false;
  auto& marker = engine.CreateObject("StageChoiceMarker").AddComponent<game::StageChoiceMarker>();
  auto& unlocks = engine.CreateObject("StageUnlockLook").AddComponent<game::StageUnlockLook>();
  for (const game::StageInfo& stage : game::StageTable::All()) {
    const StageView view = StageOnMap(engine, board, stage, map, stages);
    const std::size_t i = game::StageTable::IndexOf(stage);
    stages.parts[i] = {view.percent, view.badge, view.unlocked, view.locked};
    marker.markers[i] = view.marker;
    unlocks.unlockedViews[i] = view.unlocked;
  }
  stages.ranOutPanel = &NotEnoughPanel(engine, "ranOutPanel", false);
  stages.ranOutPanelDuck = &NotEnoughPanel(engine, "ranOutPanelDuck", true);
  stages.audioSource = &engine.CreateObject("StageSound").AddComponent<plat::SoundSource>();
  stages.purchaseSfx = "purchase";

  plat::GameObject& title = kit::Ribbon(engine, "title", nullptr, plat::Tr("Choose a stage"), Place{Anchor::Top(), {0.0f, 22.0f}, {0.0f, 0.0f}});

  plat::Button& play = kit::WideButton(engine, "playButton", nullptr, plat::Tr("PLAY"), kit::ButtonColor::Green,
                                       Place{Anchor::Bottom(), {0.0f, -28.0f}, {240.0f, 80.0f}}, "icon_play");
  play.OnClick(map, "GoToStageBtn");
  // On a phone it stands aside, clear of the middle stage's price controls.
  kit::OnTouchScreen(play.gameObject(), {300.0f, -28.0f}, {240.0f, 80.0f});
  marker.playButton = &play;
  marker.hint = &kit::Text(engine, "chooseHint", nullptr, plat::Tr("Tap a stage to choose it"), kit::TextStyle::SmallLight,
                           Place{Anchor::Top(), {0.0f, 92.0f}, {400.0f, 28.0f}})
                     .gameObject();

  plat::Button& back = kit::RoundButton(engine, "backButton", nullptr, "icon_back", Place{Anchor::TopLeft(), {24.0f, 20.0f}, {80.0f, 85.0f}});
  auto& toHall = back.gameObject().AddComponent<game::GoToHall>();
  toHall.fadeToBlack = basics.fade;
  toHall.audioSource = basics.music;
  back.OnClick(toHall, "DebugClicked");
  for (plat::GameObject* control : {&title, &play.gameObject(), marker.hint.Get(), &back.gameObject(), &basics.wallet->gameObject()}) {
    InTheMapBox(*control);
  }
}

}  // namespace scenes
