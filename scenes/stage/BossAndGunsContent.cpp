#include "scenes/stage/BossAndGunsContent.h"

#include <array>
#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/StageTable.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "run/feel/NextBossReadout.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "run/weapons/AudioManSound.h"
#include "run/weapons/GunMechanism.h"
#include "scenes/kit/Widgets.h"
#include "scenes/stage/StageData.h"

namespace scenes {
namespace {

using kit::Place;
using kit::TextStyle;
using plat::Anchor;

constexpr int kWarningOrder = 250;
constexpr int kTutorialOrder = 300;
// Where each boss is made: on the right, between the gun and rocket controls in the bottom right
// corner and the wallet and pause control in the top right one. The camera follows the fish up and
// down, so this holds while the fish swims in the middle of its band; at the very top of the band
// the boss's lower edge reaches down to the controls, at the very bottom its upper edge to the
// wallet.
constexpr plat::Vec3 kBossHome{4.8f, 1.1f, 0.0f};
// "attackPos", at z = 0: a charge ends just in front of the fish. Each charge moves it to the
// fish's height as the charge begins, so the fish gets out of the way by swimming up or sinking
// once the boss sets off; this is only where it stands before the first charge.
constexpr plat::Vec3 kChargeEnd{-3.4f, 0.3f, 0.0f};
constexpr plat::Color kDangerRed{0.9f, 0.22f, 0.27f, 1.0f};


bool FirstRun() {
  if (!game::GlobalManager::Instance || !game::GlobalManager::Instance->DATA) return false;
  const SaveData* save = game::GlobalManager::Instance->DATA->SaveData();
  return save && save->isFirstTimeOpen;
}

void AddMeter(plat::Engine& engine, game::GameplayProgression& progression) {
  progression.MeterText = &kit::Text(engine, "MeterText", nullptr, plat::Tr("0 M"), TextStyle::BigNumber, {Anchor::Top(), {0.0f, 14.0f}, {300.0f, 60.0f}});
  plat::GameObject& next = kit::Element(engine, "NextBoss", nullptr, {Anchor::Top(), {0.0f, 72.0f}, {150.0f, 36.0f}});
  kit::Picture(engine, "icon", &next, kit::UiArt("icon_boss"), {Anchor::Left(), {0.0f, 0.0f}, {34.0f, 34.0f}}).catchPresses = false;
  plat::Label& distance = kit::Text(engine, "meetBossTx", &next, "", TextStyle::ButtonLabel, {Anchor::Left(), {42.0f, 0.0f}, {108.0f, 36.0f}});
  distance.align = plat::TextAlign::Left;
  distance.text = std::to_string(game::GameplayProgression::FirstBossAt(FirstRun()));
  progression.meetBossTx = &distance;
  engine.CreateObject("NextBossReadout").AddComponent<game::NextBossReadout>().readout = &next;
}

// The warning shown while a boss is announced: it drops in and its skull throbs, on real time (the
// game may be stopped meanwhile). The plate itself is never scaled, so its slices stay joined.
plat::GameObject& AddBossWarning(plat::Engine& engine) {
  constexpr plat::Vec2 kShownAt{0.0f, -70.0f};
  plat::GameObject& panel = kit::Element(engine, "BossBattlePanel", nullptr, {Anchor::Centre(), kShownAt, {660.0f, 132.0f}});
  auto& rect = *panel.GetComponent<plat::UiRect>();
  rect.order = kWarningOrder;
  plat::Image& plate = kit::Picture(engine, "plate", &panel, kit::UiArt("panel"), {Anchor::Stretch(), {}, {}});
  plate.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  plate.borderScale = 0.5f;
  plate.color = kDangerRed;
  plate.catchPresses = false;
  plat::Image& skull = kit::Picture(engine, "icon", &panel, kit::UiArt("icon_boss"), {Anchor::Left(), {36.0f, 0.0f}, {84.0f, 84.0f}});
  skull.catchPresses = false;
  kit::Text(engine, "title", &panel, "BOSS INCOMING!", TextStyle::Title, {Anchor::Centre(), {46.0f, -16.0f}, {500.0f, 50.0f}});
  kit::Text(engine, "hint", &panel, "Eat fish to charge your guns, then tap them to fire", TextStyle::SmallLight,
            {Anchor::Centre(), {46.0f, 28.0f}, {520.0f, 30.0f}});
  auto& animator = panel.AddComponent<plat::Animator>();
  animator.realTime = true;
  animator.AddState("warnArrive")
      .At(0.0, plat::Do(animator, [&engine] { game::PlayOnAudioMan(engine, "boss_warning"); }))
      .Track(plat::OffsetOf(rect), {{0.0, {kShownAt.x, -460.0f}}, {0.22, {kShownAt.x, kShownAt.y + 12.0f}}, {0.32, kShownAt}})
      .Then("warnPulse");
  animator.AddState("warnPulse")
      .Track(plat::ScaleOf(skull.gameObject()), {{0.0, {1.0f, 1.0f}}, {0.3, {1.18f, 1.18f}}, {0.6, {1.0f, 1.0f}}})
      .Loop();
  animator.defaultState = "warnArrive";
  panel.SetActive(false);
  return panel;
}

void AddTutorialLine(plat::Engine& engine, plat::GameObject& panel, float y, const std::string& icon, const std::string& text) {
  kit::Picture(engine, "icon", &panel, icon, {Anchor::TopLeft(), {46.0f, y}, {52.0f, 52.0f}});
  const float width = panel.GetComponent<plat::UiRect>()->size.x - 170.0f;
  plat::Label& line = kit::Text(engine, "line", &panel, text, TextStyle::Body, {Anchor::TopLeft(), {112.0f, y}, {width, 52.0f}});
  line.align = plat::TextAlign::Left;
}

// The first run's how-to, over a dimmed screen. Its control hides it and lets the game run again
// (and drops the pending stop when the player is quicker than the half second before it).
plat::GameObject& AddTutorial(plat::Engine& engine, game::GameplayProgression& progression) {
  plat::Image& dim = kit::ScreenCover(engine, "TutorialPanel", kit::palette::kDim, kTutorialOrder);
  plat::GameObject& cover = dim.gameObject();
  // A desktop player may hold the mouse button, touch the screen or press the keys: the panel is
  // wider for the longer lines that say so.
  const bool keys = engine.System<plat::Device>().keysAndMouse();
  plat::GameObject& panel =
      kit::Panel(engine, "panel", &cover, {Anchor::Centre(), {0.0f, 14.0f}, {keys ? 840.0f : 640.0f, 430.0f}}, "How to play");
  AddTutorialLine(engine, panel, 58.0f, kit::UiArt("icon_hand"),
                  keys ? "Hold the mouse, a finger or Up to rise, let go to sink" : plat::Tr("Hold to swim up, let go to sink"));
  AddTutorialLine(engine, panel, 124.0f, "art/swimmer/food_minnow", plat::Tr("Eat small fish to fill your gun gauges"));
  AddTutorialLine(engine, panel, 190.0f, kit::UiArt("icon_boss"),
                  keys ? "At a boss, click a gun or press 1 or 2 to fire" : plat::Tr("When a boss comes, tap a gun to fire"));
  AddTutorialLine(engine, panel, 256.0f, kit::UiArt("icon_rocket"),
                  keys ? "The rocket button or space fires a homing rocket" : plat::Tr("The rocket button fires a homing rocket"));
  plat::Button& close = kit::WideButton(engine, "TutorialOk", &panel, plat::Tr("Got it!"), kit::ButtonColor::Green,
                                        {Anchor::Bottom(), {0.0f, -30.0f}, {220.0f, 64.0f}}, "icon_check");
  close.OnClick([&cover, &progression] {
    progression.CancelInvoke("PauseTheGameTutorial");
    cover.SetActive(false);
    if (progression.pauseTheGameObj) progression.pauseTheGameObj->ResumeTheGame();
  });
  return cover;
}

void AddBosses(plat::Engine& engine, const StageData& stage, game::GameplayProgression& progression) {
  // Later runs draw from the first four of this order: the last only ever comes as the first boss
  // of the very first run.
  const game::StageInfo* info = game::StageTable::FindByScene(stage.scene);
  const std::string_view lead = info ? info->leadBoss : game::BossTable::All().front().name;
  for (std::size_t i = 0; i < game::BossTable::kCount; ++i) {
    progression.bosses.push_back(&BossTemplate(engine, game::BossTable::InDrawOrder(lead, i)));
  }
  plat::GameObject& home = engine.CreateObject("BossPosition");
  home.transform().position = kBossHome;
  progression.BossPosition = &home;
  plat::GameObject& chargeEnd = engine.CreateObject("attackPos");
  chargeEnd.SetTag("attackPos");
  chargeEnd.transform().position = kChargeEnd;
}

}  // namespace

void AddProgressionContent(plat::Engine& engine, const StageData& stage, game::GameplayProgression& progression) {
  AddMeter(engine, progression);
  progression.MeetBossAt = game::GameplayProgression::FirstBossAt(false);
  progression.BossBattlePanel = &AddBossWarning(engine);
  progression.TutorialPanel = &AddTutorial(engine, progression);
  AddBosses(engine, stage, progression);
}

void AddBossAndGuns(plat::Engine& engine, const StageData& stage, game::GameplayProgression& progression,
                    plat::GameObject& fish) {
  if (auto* guns = fish.GetComponent<game::GunMechanism>()) {
    AddFishGuns(engine, *guns);
    AddGunSlots(engine, *guns, progression);
  }
  AddProgressionContent(engine, stage, progression);
}

}  // namespace scenes
