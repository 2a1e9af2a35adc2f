/*
 * Builds what a run needs around the fish: the shield bubble, the object that keeps the time scale
 * and a column of power-up buttons, then joins them with the panels built elsewhere. A press on a
 * power-up button goes to the one PowerupManager on the column, which is also given the stock
 * label of each button. AddRunPanels makes the pieces in dependency order and passes references
 * from one to the next. The health bar is looked up by tag at the end, so it has to exist before
 * that call.
 */
#include "scenes/stage/PanelsContent.h"

#include "core/PowerupTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "run/feel/PowerupStockLook.h"
#include "run/flow/PowerupManager.h"
#include "run/flow/RanOutPanel.h"
#include "run/flow/SlowDownTime.h"
#include "run/flow/TimeScaleManager.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using plat::Anchor;
using namespace kit;

constexpr float kShieldSize = 1.8f;  // world units, centred on the fish
constexpr float kShieldAlpha = 0.85f;
constexpr float kPowerupButton = 72.0f;
constexpr float kPowerupGap = 86.0f;
constexpr float kTouchPowerupGap = 94.0f;  // on a phone: a thumb's width apart on the smallest screens

// A cue on the object's own sound source, at a moment of an animation state.
plat::Action Cue(plat::SoundSource& source, std::string clip) {
  // The source is held by reference and the clip name by value, so the source must live as long as
  // the animation state that fires the cue. Here both sit on the shield object.
  return {&source.gameObject(), [&source, clip = std::move(clip)] { source.PlayOneShot(clip); }};
}

// One power-up control: a round button with the power-up's icon and its stock on a badge.
plat::Label& PowerupControl(plat::Engine& engine, game::PowerupManager& powerups, plat::GameObject& column, std::size_t index) {
  // The index picks the table row and also the button's height in the column, so it must stay
  // below PowerupTable::kCount.
  const game::PowerupInfo& row = game::PowerupTable::All()[index];
  const std::string powerup(row.id);
  // Index 2 gives y = 2 * 86 = 172. The button is 72 * 68 / 64 = 76.5 high, which leaves 9.5 units
  // between neighbours.
  const Place place{Anchor::Top(), {0.0f, static_cast<float>(index) * kPowerupGap}, {kPowerupButton, kPowerupButton * 68.0f / 64.0f}};
  plat::Button& button = RoundButton(engine, powerup + "Btn", &column, std::string(row.icon), place);
  // On a touch screen the size stays and the spacing widens: index 2 then sits at 2 * 94 = 188.
  OnTouchScreen(button.gameObject(), {0.0f, static_cast<float>(index) * kTouchPowerupGap}, place.size);
  // The id is copied into the handler because it runs long after this call returns. The manager is
  // held by reference and sits on the column, the button's parent.
  button.OnClick([&powerups, powerup] { powerups.UsePowerUp(powerup); });
  button.focusable = false;  // in play the four ways steer the fish; 3, 4, 5 or a pad's Y and triggers spend
  button.shortcut = row.key;
  kit::KeyCap(engine, button.gameObject(), kit::KeyName(row.key));
  button.gameObject().AddComponent<game::PowerupStockLook>(powerup);
  // The same round red count badge as the gun slots' charges.
  plat::Image& badge = Picture(engine, "stock", &button.gameObject(), UiArt("button_round"), {Anchor::BottomRight(), {8.0f, 6.0f}, {34.0f, 36.0f}});
  badge.color = {1.0f, 0.42f, 0.45f, 1.0f};
  // The badge overlaps the button's corner, so a press on it has to fall through to the button.
  badge.catchPresses = false;
  return Text(engine, std::string(powerup) + "Stock", &badge.gameObject(), "0", TextStyle::SmallLight,
              {Anchor::Stretch(), {0.0f, -1.0f}, {}});
}

}  // namespace

// The shield starts down, with the sprite hidden and the trigger off. No animation state here
// turns either on, so whatever raises the shield must do that as well as play
// "playerShieldActivated".
plat::GameObject& AddPlayerShield(plat::Engine& engine, plat::GameObject& fish) {
  plat::GameObject& shield = engine.CreateObject("playerShield", &fish);
  shield.SetTag("playerShield");
  auto& sprite = shield.AddComponent<plat::SpriteRenderer>();
  sprite.picture = "art/world/shield_bubble";
  sprite.size = {kShieldSize, kShieldSize};
  sprite.order = 30;
  sprite.visible = false;
  // Half the sprite's size as radius, 0.9, so the trigger matches the drawn bubble.
  auto& trigger = shield.AddComponent<plat::CircleCollider2D>(kShieldSize * 0.5f);
  trigger.isTrigger = true;
  trigger.SetEnabled(false);
  auto& sound = shield.AddComponent<plat::SoundSource>();
  auto& animator = shield.AddComponent<plat::Animator>();
  // The bubble grows past full size to 1.12, settles at 1.0 by 0.3 seconds and hands over to the
  // looping state at that same scale, so there is no jump.
  animator.AddState("playerShieldActivated")
      .Track(plat::ScaleOf(shield), {{0.0, {0.6f, 0.6f}}, {0.18, {1.12f, 1.12f}}, {0.3, {1.0f, 1.0f}}})
      .Track(plat::AlphaOf(sprite), {{0.0, 0.5f}, {0.18, kShieldAlpha}})
      .At(0.0, Cue(sound, "shield_up"))
      .Then("playerShieldUp");
  // The first and last keys are equal, which keeps the 1.2 second loop seamless.
  animator.AddState("playerShieldUp")
      .Track(plat::ScaleOf(shield), {{0.0, {1.0f, 1.0f}}, {0.6, {1.05f, 0.97f}}, {1.2, {1.0f, 1.0f}}})
      .Loop();
  // Bursts, then hides the sprite and switches the trigger off: the shield is down.
  animator.AddState("playerShieldDeactivated")
      .Track(plat::ScaleOf(shield), {{0.0, {1.0f, 1.0f}}, {0.25, {1.5f, 1.5f}}})
      .Track(plat::AlphaOf(sprite), {{0.0, kShieldAlpha}, {0.25, 0.0f}})
      .At(0.0, Cue(sound, "shield_down"))
      .AtEnd(plat::SetTo(plat::ShownOf(sprite), false))
      .AtEnd(plat::SetTo(plat::EnabledOf(trigger), false))
      .AtEnd(plat::SetTo(plat::ScaleOf(shield), {1.0f, 1.0f}));
  return shield;
}

// The fish may be null, or may lack a PlayerManager; the keeper is then still built and nothing is
// pointed at it.
game::SlowDownTime& AddTimeKeeper(plat::Engine& engine, plat::GameObject* fish) {
  plat::GameObject& keeper = engine.CreateObject("TimeScaleManager");
  keeper.SetTag("TimeScaleManager");
  keeper.AddComponent<game::TimeScaleManager>().SetEnabled(false);
  auto& slowDown = keeper.AddComponent<game::SlowDownTime>();
  if (auto* player = fish != nullptr ? fish->GetComponent<game::PlayerManager>() : nullptr) {
    player->TimeScaleManagerObj = &keeper;
  }
  return slowDown;
}

game::PowerupManager& AddPowerupControls(plat::Engine& engine) {
  constexpr float kColumnHeight = static_cast<float>(game::PowerupTable::kCount) * kPowerupGap;
  plat::GameObject& column = Element(engine, "Powerups", nullptr, {Anchor::Left(), {24.0f, -40.0f}, {kPowerupButton, kColumnHeight}});
  // With the pivot at the middle of the left edge, a taller column grows evenly up and down when
  // the table gains rows.
  column.GetComponent<plat::UiRect>()->pivot = {0.0f, 0.5f};
  auto& powerups = column.AddComponent<game::PowerupManager>();
  for (std::size_t row = 0; row < game::PowerupTable::kCount; ++row) {
    // Slot and table row share one index, so amountTexts needs room for kCount labels in the
    // table's order.
    powerups.amountTexts[row] = &PowerupControl(engine, powerups, column, row);
  }
  powerups.audioMan = &column.AddComponent<plat::SoundSource>();
  powerups.healthSFX = "revive";
  powerups.timewarpSFX = "timewarp";
  return powerups;
}

void AddRunPanels(plat::Engine& engine, const RunPanelsHost& host) {
  if (host.fish != nullptr) AddPlayerShield(engine, *host.fish);
  game::SlowDownTime& keeper = AddTimeKeeper(engine, host.fish);
  AddPowerupControls(engine);
  // The board comes before the pause panel, which fills in the manager's mission rows, and the
  // finish panel comes before the ran-out panels, which keep its address.
  game::MissionManager& missions = AddMissionBoard(engine, true);
  AddPausePanel(engine, host, keeper, missions);
  plat::GameObject& finish = AddFinishPanel(engine, host);
  const RanOutPanels ranOut = AddRanOutPanels(engine, finish);
  // A scene without a health bar, or with one that lacks the script, still gets its panels; they
  // are just not linked to it.
  if (auto* bar = engine.FindWithTag("Healthbar")) {
    if (auto* health = bar->GetComponent<game::HealthbarScript>()) {
      health->RanOutPanelBuy = &ranOut.buy->gameObject();
      health->RanOutPanelAds = &ranOut.free->gameObject();
    }
  }
}

}  // namespace scenes
