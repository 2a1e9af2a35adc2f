/*
 * Builds the pause, finish and ran-out panels of a run, plus the one for too few coins, and wires
 * their buttons to the game components that act on them. Each panel comes from the same shell
 * helper as a dimmer root with a panel on it; the root carries the visibility, so components are
 * handed the root and not the inner panel. Every builder fills its panel first and switches the
 * root off near its end. The finish panel has to exist before the ran-out panels, because both of
 * those lead to it.
 */
#include <string>

#include "run/flow/EscKeyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "run/flow/FinishedPanel.h"
#include "run/flow/PauseTheGame.h"
#include "run/flow/RanOutHandler.h"
#include "run/flow/RanOutPanel.h"
#include "run/flow/SlowDownTime.h"
#include "run/missions/MissionManager.h"
#include "scenes/feel/PanelCloseSound.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/Widgets.h"
#include "scenes/services/ShareControl.h"
#include "scenes/stage/PanelsContent.h"
#include "services/RanOutOfCoinAds.h"

namespace scenes {
namespace {

using plat::Anchor;
using plat::Vec2;
using namespace kit;

// The four orders set which panel lies over which: finish over pause, ran-out over finish, and
// not-enough above them all because it opens on top of a ran-out panel. Keep their sequence when
// changing one.
constexpr int kPauseOrder = 500;
constexpr int kFinishOrder = 505;
constexpr int kRanOutOrder = 510;
constexpr int kNotEnoughOrder = 520;
constexpr Vec2 kButtonSize{220.0f, 64.0f};

// A panel over a dimmed screen that takes every press, hidden at first. Each time it is shown it
// pops in (on real time: the game is usually stopped behind it) with `cue`; closed, it sounds the
// panel close.
struct PopupPanel {
  plat::GameObject* root = nullptr;   // the dimmer: show or hide this
  plat::GameObject* panel = nullptr;  // the cream panel on it
};

// The shell is returned as built and nothing here hides it, so each caller must switch the root
// off once its contents are in place. The dim defaults to 0.45; the pause panel passes 0.25 to
// keep the game more visible behind it.
PopupPanel MakePopupPanel(plat::Engine& engine, const std::string& name, int order, Vec2 size,
                          const std::string& title, const std::string& cue, float dim = 0.45f) {
  kit::ShellPlan plan;
  plan.name = name;
  plan.title = title;
  plan.size = size;
  plan.offset = {0.0f, 12.0f};
  plan.order = order;
  plan.openCue = cue;
  plan.ownDim = dim;
  const kit::PanelShell shell = kit::AddPanelShell(engine, plan);
  // The root is watched, not the inner panel, since the root is what gets shown and hidden.
  PanelCloseSound::Watch(engine, *shell.root);
  return {shell.root, shell.panel};
}

plat::Label& BodyText(plat::Engine& engine, plat::GameObject& panel, const std::string& text, float y,
                      float width = 520.0f) {
  // The box has a fixed height of 64 and the text hangs from its top, so one line and two lines
  // both begin at y.
  plat::Label& label = Text(engine, "text", &panel, text, TextStyle::Body, {Anchor::Top(), {0.0f, y}, {width, 64.0f}});
  label.verticalAlign = plat::VerticalAlign::Top;
  return label;
}

// Used in pairs at x = 125 and x = -125: the centres are 250 apart and the buttons 220 wide,
// leaving a gap of 30.
Place BottomButton(float x) { return {Anchor::Bottom(), {x, -34.0f}, kButtonSize}; }

// One listed mission on the pause panel: icon (the second row has none), text and check.
struct MissionRow {
  // Stays null when the row is made without an icon, so check it or know the row before using it.
  plat::Image* icon = nullptr;
  plat::Label* text = nullptr;
  plat::Image* check = nullptr;
};

// Builds one row and returns pointers to its parts so that the caller can hand them to the mission
// manager. The index counts from 0, while the object names count from 1.
MissionRow MakeMissionRow(plat::Engine& engine, plat::GameObject& panel, int index, bool withIcon) {
  // Rows 0, 1 and 2 land at 112, 178 and 244. At 58 high and 66 apart they keep 8 units between
  // them.
  const float y = 112.0f + static_cast<float>(index) * 66.0f;
  plat::GameObject& row = Element(engine, "mission" + std::to_string(index + 1), &panel,
                                  {Anchor::Top(), {0.0f, y}, {540.0f, 58.0f}});
  plat::Image& plate = Picture(engine, "plate", &row, UiArt("panel"), {Anchor::Stretch(), {}, {}});
  plate.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  plate.borderScale = 0.3f;
  plate.color = {0.96f, 0.9f, 0.76f, 1.0f};
  MissionRow made;
  if (withIcon) made.icon = &Picture(engine, "icon", &row, "", {Anchor::Left(), {20.0f, 0.0f}, {56.0f, 42.0f}});
  // The text starts at 88 whether or not the row has an icon, so the three texts line up. Its 370
  // units end at 458, short of the check on the right.
  made.text = &Text(engine, "text", &row, "", TextStyle::Body, {Anchor::Left(), {88.0f, 0.0f}, {370.0f, 58.0f}});
  // The pivot goes to the left edge so that the x of 88 marks where the text begins.
  made.text->gameObject().GetComponent<plat::UiRect>()->pivot = {0.0f, 0.5f};
  made.text->align = plat::TextAlign::Left;
  // Every row starts with the empty star; the art for a reached mission is given to the manager as
  // checkGreen.
  made.check = &Picture(engine, "check", &row, UiArt("icon_star_empty"), {Anchor::Right(), {-30.0f, 0.0f}, {42.0f, 42.0f}});
  return made;
}

// Makes the three rows and gives their parts to the mission manager, which owns the wording and
// the state; the rows themselves start blank.
void ListMissions(plat::Engine& engine, plat::GameObject& panel, game::MissionManager& missions) {
  Text(engine, "missionsTitle", &panel, plat::Tr("Missions of this run"), TextStyle::Body, {Anchor::Top(), {0.0f, 62.0f}, {540.0f, 36.0f}});
  const MissionRow first = MakeMissionRow(engine, panel, 0, true);
  const MissionRow second = MakeMissionRow(engine, panel, 1, false);
  const MissionRow third = MakeMissionRow(engine, panel, 2, true);
  // These dereference the icons directly, which holds because rows one and three are made with
  // withIcon set to true. Turning that off for either row means dropping its lines here too.
  missions.mission1ImgObj = &first.icon->gameObject();
  missions.mission3ImgObj = &third.icon->gameObject();
  // The manager gets the icon twice, as an object and as an image. The second mission has neither,
  // as its row has no icon.
  missions.Mission1Img = first.icon;
  missions.Mission3Img = third.icon;
  missions.Mission1PauseText = first.text;
  missions.Mission2PauseText = second.text;
  missions.Mission3PauseText = third.text;
  missions.Mission1Check = first.check;
  missions.Mission2Check = second.check;
  missions.Mission3Check = third.check;
  missions.checkGreen = UiArt("icon_check");
}

}  // namespace

// Builds the pause panel, the component that pauses and resumes, and the control that opens the
// panel. The mission manager must already exist, because its rows are listed here, and so must any
// EscKeyManager, because it is searched for once.
game::PauseTheGame& AddPausePanel(plat::Engine& engine, const RunPanelsHost& host, game::SlowDownTime& keeper,
                                  game::MissionManager& missions) {
  const PopupPanel pause = MakePopupPanel(engine, "PausePanel", kPauseOrder, {620.0f, 430.0f}, plat::Tr("Paused"), "panel_open", 0.25f);
  ListMissions(engine, *pause.panel, missions);

  // The pauser lives on an object of its own, outside the panel, so it does not go inactive when
  // the panel is hidden.
  plat::GameObject& manager = engine.CreateObject("PauseManager");
  manager.SetTag("PauseManager");
  auto& pauser = manager.AddComponent<game::PauseTheGame>();
  pauser.Camera = host.camera;
  // The blur is added just once, so a camera that already has one keeps it. A null camera is
  // passed on and gets no blur.
  if (host.camera != nullptr && host.camera->GetComponent<plat::BoxBlurEffect>() == nullptr) {
    host.camera->AddComponent<plat::BoxBlurEffect>();
  }
  pauser.TimeScaleManagerObj = &keeper.gameObject();
  pauser.PausePanel = pause.root;

  plat::Button& resume = WideButton(engine, "resumeBtn", pause.panel, plat::Tr("Resume"), ButtonColor::Green, BottomButton(125.0f), "icon_play");
  // The on-screen pause control has the same shortcut, so one key both opens the panel and leaves
  // it.
  resume.shortcut = plat::Key::Pause;  // P or Start again goes back to the run
  // The handler is given by name, so renaming the method in PauseTheGame means changing the string
  // here; the same goes for the other handlers bound this way.
  resume.OnClick(pauser, "Resume");
  auto* escKey = engine.FindComponent<game::EscKeyManager>();
  plat::Button& map = WideButton(engine, "pauseMapBtn", pause.panel, plat::Tr("Map"), ButtonColor::Orange, BottomButton(-125.0f), "icon_map");
  // Going to the map belongs to the escape-key manager, which is also told which panel and time
  // keeper to work with. Without one in the scene the map button is still made but gets no
  // handler.
  if (escKey != nullptr) {
    map.OnClick(*escKey, "GotoMap");
    escKey->pausePanel = pause.root;
    escKey->timeScaleManager = &keeper;
  }

  // It has no parent, so it stands on the screen independently of the pause panel and is there
  // while the panel is hidden.
  plat::Button& pauseControl = RoundButton(engine, "pauseBtn", nullptr, "icon_pause",
                                           {Anchor::TopRight(), {-222.0f, 22.0f}, {64.0f, 68.0f}});
  pauseControl.OnClick(pauser, "Pause");
  kit::OnTouchScreen(pauseControl.gameObject(), {-222.0f, 22.0f}, {84.0f, 90.0f});  // drawn for a thumb on a phone
  pauseControl.focusable = false;  // in play the four ways steer the fish; P or Start pauses
  pauseControl.shortcut = plat::Key::Pause;
  KeyCap(engine, pauseControl.gameObject(), KeyName(plat::Key::Pause));
  pause.root->SetActive(false);
  return pauser;
}

// Builds the finish panel with its distance, three tallies and three ways on. FinishedPanel sits
// on the root and holds the labels, so the zeros written here are placeholders until it fills
// them.
plat::GameObject& AddFinishPanel(plat::Engine& engine, const RunPanelsHost& host) {
  const PopupPanel finish = MakePopupPanel(engine, "GameOverPanel", kFinishOrder, {640.0f, 400.0f}, plat::Tr("Run over"), "game_over");
  // Replaces the shell's usual vertical offset of 12.
  finish.panel->GetComponent<plat::UiRect>()->offset = {0.0f, 44.0f};  // clear of the goal popup above
  auto& results = finish.root->AddComponent<game::FinishedPanel>();
  // Both may be null in the host and are passed on unchecked.
  results.fadeToBlack = host.fade;
  results.audioSource = host.music;

  plat::GameObject& distance = Element(engine, "distance", finish.panel, {Anchor::Top(), {0.0f, 60.0f}, {260.0f, 76.0f}});
  Picture(engine, "icon", &distance, UiArt("icon_distance"), {Anchor::Left(), {0.0f, 0.0f}, {60.0f, 60.0f}});
  results.DistanceText = &Text(engine, "metres", &distance, "0m", TextStyle::BigNumber, {Anchor::Left(), {76.0f, 0.0f}, {190.0f, 76.0f}});
  results.DistanceText->gameObject().GetComponent<plat::UiRect>()->pivot = {0.0f, 0.5f};
  results.DistanceText->align = plat::TextAlign::Left;

  // Ties an icon and a caption to the address of the results field that should receive the number
  // label, so one loop can build all three tallies.
  struct Tally {
    const char* icon;
    const char* caption;
    plat::Ref<plat::Label>* text;
  };
  const Tally tallies[] = {{"icon_boss", plat::Tr("bosses"), &results.BossKilledText},
                           {"icon_coin", plat::Tr("coins"), &results.CoinCollectedText},
                           {"icon_duck", plat::Tr("ducks"), &results.DuckCollectedText}};
  // The count must match the entries in the table above; a fourth tally also needs new positions,
  // since these three are centred on the panel.
  for (int i = 0; i < 3; ++i) {
    // Gives -190, 0 and 190. Each tally is 170 wide, so 20 units separate them.
    const float x = -190.0f + static_cast<float>(i) * 190.0f;
    // The object name contains the translated caption and so can differ between languages; do not
    // look a tally up by it.
    plat::GameObject& tally = Element(engine, std::string("tally_") + tallies[i].caption, finish.panel,
                                      {Anchor::Top(), {x, 160.0f}, {170.0f, 84.0f}});
    Picture(engine, "icon", &tally, UiArt(tallies[i].icon), {Anchor::TopLeft(), {18.0f, 4.0f}, {50.0f, 50.0f}});
    plat::Label& number = Text(engine, "number", &tally, "0", TextStyle::Hud, {Anchor::TopLeft(), {78.0f, 4.0f}, {90.0f, 50.0f}});
    number.align = plat::TextAlign::Left;
    Text(engine, "caption", &tally, tallies[i].caption, TextStyle::Small, {Anchor::Bottom(), {0.0f, 0.0f}, {170.0f, 26.0f}});
    *tallies[i].text = &number;
  }
  const float buttonY = -34.0f;
  // Narrower than the shared button size because three stand side by side: 200 apart and 180 wide
  // leaves gaps of 20.
  const Vec2 size{180.0f, 64.0f};
  plat::Button& again = WideButton(engine, "finishAgainBtn", finish.panel, plat::Tr("Again"), ButtonColor::Green,
                                   {Anchor::Bottom(), {-200.0f, buttonY}, size}, "icon_next");
  plat::Button& map = WideButton(engine, "finishMapBtn", finish.panel, plat::Tr("Map"), ButtonColor::Orange,
                                 {Anchor::Bottom(), {0.0f, buttonY}, size}, "icon_map");
  plat::Button& hall = WideButton(engine, "finishHallBtn", finish.panel, plat::Tr("Hall"), ButtonColor::Orange,
                                  {Anchor::Bottom(), {200.0f, buttonY}, size}, "icon_home");
  // The stage text is copied because the host is only borrowed for this call and the press comes
  // much later. The results component is held by reference and sits on the root above these
  // buttons.
  again.OnClick([&results, stage = host.stageText] { results.ButtonClicked(stage); });
  // All three buttons use the same method and differ in the text they pass: the stage's text to
  // play again, "map" or "hall" to leave.
  map.OnClick([&results] { results.ButtonClicked("map"); });
  hall.OnClick([&results] { results.ButtonClicked("hall"); });
  services::AddShareControl(engine, *finish.panel);
  finish.root->SetActive(false);
  return *finish.root;
}

// Builds the not-enough panel first, because both ran-out panels keep a pointer to its root. The
// finish panel's address is stored as well, so it must outlive them.
RanOutPanels AddRanOutPanels(plat::Engine& engine, plat::GameObject& finishPanel) {
  const PopupPanel notEnough = MakePopupPanel(engine, "RanOutOfCoin", kNotEnoughOrder, {520.0f, 320.0f},
                                              plat::Tr("Not enough coins"), "not_enough", 0.4f);
  // Stacked below the ran-out panel's title, which stays readable above it.
  notEnough.panel->GetComponent<plat::UiRect>()->offset = {0.0f, 64.0f};
  BodyText(engine, *notEnough.panel, plat::Tr("A revive costs 500 coins.\nTake more coins on your runs!"), 74.0f, 440.0f);
  auto& freeCoins = notEnough.root->AddComponent<game::RanOutOfCoinAds>();
  plat::Button& video = WideButton(engine, "freeCoinBtn", notEnough.panel, plat::Tr("Free coins"), ButtonColor::Green,
                                   {Anchor::Bottom(), {-110.0f, -34.0f}, {210.0f, 64.0f}}, "icon_video");
  // The component gets the button itself besides being its click handler.
  freeCoins.freeCoinAds = &video;
  video.OnClick(freeCoins, "getFreeCoin");
  plat::Button& ok = WideButton(engine, "notEnoughOkBtn", notEnough.panel, plat::Tr("OK"), ButtonColor::Orange,
                                {Anchor::Bottom(), {110.0f, -34.0f}, {190.0f, 64.0f}});
  // The handler captures this plain pointer by value; the local struct it comes from is gone by
  // the time OK is pressed.
  plat::GameObject* notEnoughRoot = notEnough.root;
  // Closes this panel alone, so a ran-out panel open beneath it is left as it was.
  ok.OnClick([notEnoughRoot] { notEnoughRoot->SetActive(false); });

  RanOutPanels made;
  const PopupPanel buy = MakePopupPanel(engine, "RanOutPanelBuy", kRanOutOrder, {600.0f, 350.0f}, plat::Tr("Out of health!"), "panel_open");
  buy.root->SetTag("RanOutPanelBuy");
  made.buy = &buy.root->AddComponent<game::RanOutPanel>();
  Picture(engine, "heart", buy.panel, UiArt("icon_health"), {Anchor::Top(), {0.0f, 62.0f}, {84.0f, 84.0f}});
  // The price and the health appear here as text only, and the price again on the button. Nothing
  // passes them to BuyHealth, so a change of price has to be made there too.
  BodyText(engine, *buy.panel, plat::Tr("Revive with 50 health for 500 coins?"), 164.0f);
  plat::Button& revive = WideButton(engine, "reviveBuyBtn", buy.panel, "500", ButtonColor::Green, BottomButton(125.0f), "icon_coin");
  plat::Button& decline = WideButton(engine, "reviveDeclineBtn", buy.panel, plat::Tr("No thanks"), ButtonColor::Orange, BottomButton(-125.0f));
  revive.OnClick(*made.buy, "BuyHealth");
  decline.OnClick(*made.buy, "RefuseHealthBuy");

  // Laid out like the buy panel and on the same order, but with a video in place of the price, and
  // with its own pair of handlers on the same component type.
  const PopupPanel free = MakePopupPanel(engine, "RanOutPanelFree", kRanOutOrder, {600.0f, 350.0f}, plat::Tr("Out of health!"), "panel_open");
  free.root->SetTag("RanOutPanelFree");
  made.free = &free.root->AddComponent<game::RanOutPanel>();
  Picture(engine, "video", free.panel, UiArt("icon_video"), {Anchor::Top(), {0.0f, 62.0f}, {84.0f, 84.0f}});
  BodyText(engine, *free.panel, plat::Tr("Watch a video to revive with 50 health?"), 164.0f);
  plat::Button& watch = WideButton(engine, "freeWatchBtn", free.panel, plat::Tr("Watch"), ButtonColor::Green, BottomButton(125.0f), "icon_video");
  plat::Button& refuse = WideButton(engine, "freeDeclineBtn", free.panel, plat::Tr("No thanks"), ButtonColor::Orange, BottomButton(-125.0f));
  watch.OnClick(*made.free, "ShowHealthRewardedAds");
  refuse.OnClick(*made.free, "RefuseHealthAds");

  // What both ran-out panels share: where declining leads, the panel for too few coins and the
  // revive sound. Setting it in one loop keeps the two alike.
  for (game::RanOutPanel* panel : {made.buy, made.free}) {
    panel->GameOverPanel = &finishPanel;
    panel->RanOutOfCoin = notEnough.root;
    panel->reviveSFX = "revive";
  }
  // Only the free panel's component is given its accept button; the buy panel's is not.
  made.free->FreeYesBtn = &watch;
  // The second set of handlers only hides the buy panel at the start; the controls use the panels' own.
  engine.CreateObject("RanOutHandler").AddComponent<game::RanOutHandler>().GameOverPanel = &finishPanel;
  // The roots go off last, when every part and handler is in place. The returned pointers stay
  // usable, since hiding does not destroy the panels.
  buy.root->SetActive(false);
  free.root->SetActive(false);
  notEnough.root->SetActive(false);
  return made;
}

}  // namespace scenes
