#include "core/GoToBoat.h"
#include "core/GoToMap.h"
#include "meta/ChosenFishView.h"
#include "core/FishTable.h"
#include "meta/panels/HallPanelHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/MenuScenes.h"
#include "scenes/hall/HallPanels.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/SwimmingFish.h"
#include "scenes/kit/Widgets.h"
#include "scenes/services/ServiceObjects.h"
#include "scenes/stage/PanelsContent.h"
#include "services/GPGHandler.h"

namespace scenes {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

namespace {

constexpr const char* kShownFirst = "FishyBoy";  // until the view has the chosen fish

// The chosen fish swims in place in the middle of the hall, its name under it.
void ShowChosenFish(plat::Engine& engine) {
  const kit::SwimmingFishParts fish =
      kit::SwimmingFish(engine, "chosenFish", nullptr, kShownFirst, Place{Anchor::Centre(), {0.0f, -10.0f}, {250.0f, 200.0f}});
  auto& view = fish.fish->AddComponent<game::ChosenFishView>();
  view.body = fish.body;
  view.tail = fish.tail;
  view.name = &kit::Text(engine, "fishName", nullptr, std::string(game::FishTable::Find(kShownFirst)->shownName),
                         kit::TextStyle::Title,
                         Place{Anchor::Centre(), {0.0f, 120.0f}, {400.0f, 44.0f}});
}

// A round control with its caption under it, down one side of the hall.
plat::Button& SideControl(plat::Engine& engine, const char* name, const char* icon, const char* caption, bool right,
                          int index) {
  const Anchor side = right ? Anchor::TopRight() : Anchor::TopLeft();
  const float x = right ? -44.0f : 44.0f;
  const float y = 150.0f + static_cast<float>(index) * 110.0f;
  plat::Button& button = kit::RoundButton(engine, name, nullptr, icon, Place{side, {x, y}, {72.0f, 77.0f}});
  plat::Label& label = kit::Text(engine, "caption", &button.gameObject(), caption, kit::TextStyle::SmallLight,
                                 Place{Anchor::Bottom(), {0.0f, 14.0f}, {130.0f, 26.0f}});
  label.gameObject().GetComponent<plat::UiRect>()->pivot = {0.5f, 0.5f};
  return button;
}

// A control whose press opens nothing in the game (sharing belongs to the phone) still answers it:
// it jumps a little, on top of its click.
void JumpWhenPressed(plat::Button& button) {
  plat::GameObject& face = button.gameObject();
  auto& jump = face.AddComponent<plat::Animator>();
  jump.realTime = true;
  jump.AddState("pressed").Track(plat::ScaleOf(face), {{0.0, {0.9f, 0.9f}}, {0.12, {1.15f, 1.15f}}, {0.26, {1.0f, 1.0f}}});
  button.OnClick([&jump] { jump.Play("pressed"); });
}

// The round controls down both sides and the panels they open.
void AddPanelControls(plat::Engine& engine, const kit::MenuBasics& basics) {
  plat::Button& rate = SideControl(engine, "rateButton", "icon_rate", plat::Tr("Rate us"), true, 1);
  auto& panels = scenes::hall::AddHallPanels(engine, rate.gameObject(), basics);
  rate.OnClick(panels, "RateOpen");
  SideControl(engine, "settingsButton", "icon_settings", plat::Tr("Settings"), false, 0).OnClick(panels, "SettingOpen");
  plat::Button& share = SideControl(engine, "shareButton", "icon_share", plat::Tr("Share"), false, 1);
  share.OnClick(panels, "ShareOpen");
  JumpWhenPressed(share);
  plat::Button& trophies = SideControl(engine, "trophyButton", "icon_trophy", plat::Tr("Trophies"), false, 2);
  trophies.OnClick(panels, "AchievementOpen");
  // The game-service handler lives on from the first hall: the control reaches it through Instance.
  trophies.OnClick([] {
    if (game::GPGHandler::Instance != nullptr) game::GPGHandler::Instance->ShowAchievementsUI();
  });
  SideControl(engine, "giftButton", "icon_gift", plat::Tr("Gifts"), true, 0).OnClick(panels, "FreeCoinOpen");
  SideControl(engine, "replaysButton", "icon_replay", plat::Tr("Replays"), true, 2).OnClick(panels, "ReplaysOpen");
}

}  // namespace

// The hall: the chosen fish, the wallet, the way to the shop and to the map, and the round
// controls for settings, rating, sharing, trophies, gifts and replays with their panels.
void BuildHallScene(plat::Engine& engine) {
  // The reminder manager goes first: the hall's panels read its rate-window decision at their start.
  scenes::services::AddPlatformServices(engine);
  const kit::MenuBasics basics = kit::AddMenuBasics(engine, "bg_hall", "hall");
  kit::Picture(engine, "logo", nullptr, UiArt("logo"), Place{Anchor::TopLeft(), {28.0f, 16.0f}, {312.0f, 114.0f}})
      .catchPresses = false;
  ShowChosenFish(engine);

  plat::Button& shop = kit::WideButton(engine, "shopButton", nullptr, plat::Tr("SHOP"), kit::ButtonColor::Orange,
                                       Place{Anchor::Bottom(), {-170.0f, -48.0f}, {280.0f, 88.0f}}, "icon_shop");
  auto& toShop = shop.gameObject().AddComponent<game::GoToBoat>();
  toShop.fadeToBlack = basics.fade;
  toShop.audioSource = basics.music;
  shop.OnClick(toShop, "DebugClicked");

  plat::Button& map = kit::WideButton(engine, "mapButton", nullptr, plat::Tr("PLAY"), kit::ButtonColor::Green,
                                      Place{Anchor::Bottom(), {170.0f, -48.0f}, {280.0f, 88.0f}}, "icon_map");
  auto& toMap = map.gameObject().AddComponent<game::GoToMap>();
  toMap.fadeToBlack = basics.fade;
  toMap.audioSource = basics.music;
  map.OnClick(toMap, "DebugClicked");
  AddPanelControls(engine, basics);
  AddMissionBoard(engine, false);  // lifetime goals complete here too, a gun purchase among them
}

}  // namespace scenes
