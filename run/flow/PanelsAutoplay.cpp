#include "run/flow/PanelsAutoplay.h"

#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "platform/present/ui/Label.h"

namespace game {
namespace {

using Type = plat::InputEvent::Type;

constexpr double kReadingSeconds = 1.2;   // a panel is read before its control is tapped
constexpr double kPauseAfter = 20.0;      // into each run the bot takes one short break...
constexpr double kBreakSeconds = 3.0;     // ...looking at the run's missions on the pause panel
constexpr double kPowerupPause = 3.0;     // between two power-ups
constexpr double kWarpPause = 40.0;       // between two time warps
constexpr int kReviveCost = 500;
constexpr int kLowHealth = 25;
constexpr int kSafeHealth = 80;

}  // namespace

PanelsAutoplay& PanelsAutoplay::Attach(plat::Engine& engine) {
  plat::GameObject& object = engine.CreateObject("PanelsAutoplay");
  object.SetPersistent(true);
  return object.AddComponent<PanelsAutoplay>();
}

void PanelsAutoplay::OnUpdate() {
  if (tapping_) {  // the finger comes off the control it went down on
    engine().input().Push({.type = Type::PointerUp, .position = tapAt_});
    tapping_ = false;
    return;
  }
  const plat::GameObject* fish = engine().FindWithTag("Player");
  if (fish == nullptr || engine().input().PointerHeld()) return;
  if (fish->Id() != fishId_) {  // a new run
    fishId_ = fish->Id();
    runSince_ = time().realTime;
    tookBreak_ = false;
  }
  if (AnswerPanel()) return;
  panelSince_ = -1.0;
  if (time().frameTime <= 0.0) return;
  if (!tookBreak_ && time().realTime - runSince_ >= kPauseAfter) {
    tookBreak_ = Tap("pauseBtn");
    return;
  }
  UsePowerups();
}

// The panel on top is answered first: not-enough-coins over the buy panel, the ran-out panels, the
// finish panel. A tap that does not take (the steering finger came down in the same frame) is
// simply tried again.
bool PanelsAutoplay::AnswerPanel() {
  const char* control = nullptr;
  double wait = kReadingSeconds;
  if (Shown("RanOutOfCoin")) {
    control = "notEnoughOkBtn";
  } else if (Shown("RanOutPanelBuy")) {
    control = ShownNumber("coins", "amount") >= kReviveCost ? "reviveBuyBtn" : "reviveDeclineBtn";
  } else if (Shown("RanOutPanelFree")) {
    control = "freeDeclineBtn";  // the video never comes
  } else if (Shown("GameOverPanel")) {
    control = "finishMapBtn";
  } else if (Shown("PausePanel")) {
    control = "resumeBtn";
    wait = kBreakSeconds;
  }
  if (control == nullptr) return false;
  if (Ready(panelSince_, wait) && Tap(control)) panelSince_ = -1.0;
  return true;
}

void PanelsAutoplay::UsePowerups() {
  const double now = time().realTime;
  if (now < nextPowerup_) return;
  const int health = ShownNumber("Healthbar", "value");
  const bool bossInView = !engine().FindAllWithTag("Boss").empty();
  const auto* bubble = plat::FindComponentWithTag<plat::SpriteRenderer>(engine(), "playerShield");
  const bool shieldUp = bubble != nullptr && bubble->visible;
  const char* control = nullptr;
  if (health > 0 && health <= kLowHealth && ShownNumber("healthStock") > 0) {
    control = "healthBtn";
  } else if (bossInView && !shieldUp && ShownNumber("shieldStock") > 0) {
    control = "shieldBtn";
  } else if (!bossInView && health >= kSafeHealth && now >= nextWarp_ && ShownNumber("timewarpStock") > 0) {
    control = "timewarpBtn";
    nextWarp_ = now + kWarpPause;
  }
  if (control != nullptr && Tap(control)) nextPowerup_ = now + kPowerupPause;
}

bool PanelsAutoplay::Tap(std::string_view control) {
  const plat::GameObject* object = engine().FindByName(control);
  const auto rect = object != nullptr ? plat::ControlOnScreen(engine(), *object) : std::nullopt;
  if (!rect) return false;
  tapAt_ = rect->Centre();
  engine().input().Push({.type = Type::PointerDown, .position = tapAt_});
  tapping_ = true;
  ++taps_;
  return true;
}

bool PanelsAutoplay::Shown(std::string_view name) const { return engine().FindByName(name) != nullptr; }

int PanelsAutoplay::ShownNumber(std::string_view name, std::string_view child) const {
  const plat::GameObject* element = engine().FindByName(name);
  if (element != nullptr && !child.empty()) element = element->FindChild(child);
  const auto* text = element != nullptr ? element->GetComponent<plat::Label>() : nullptr;
  if (text == nullptr || text->text.empty()) return -1;
  return std::atoi(text->text.c_str());
}

bool PanelsAutoplay::Ready(double& since, double wait) const {
  if (since < 0.0) since = time().realTime;
  return time().realTime - since >= wait;
}

}  // namespace game
