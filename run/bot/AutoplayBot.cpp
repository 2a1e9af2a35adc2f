#include "run/bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "platform/present/ui/ControlOnScreen.h"
#include "platform/engine/Engine.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "run/flow/PanelsAutoplay.h"
#include "run/weapons/GunsAutoplay.h"

namespace game {
namespace {

constexpr double kReactionTime = 0.2;    // from seeing to the thumb acting on it: a quick person's
constexpr double kReactionSeconds = 0.1;  // the quickest a thumb goes down and up again
constexpr double kLaunchPause = 0.4;
constexpr double kReadingSeconds = 1.0;    // how long a panel is looked at before its control
constexpr float kAim = 2.5f;               // how hard the bot steers towards its height
constexpr float kMostSpeed = 5.0f;
constexpr float kSurfaceGap = 0.9f;        // the fish tops out this far under the surface

using Type = plat::InputEvent::Type;

}  // namespace

AutoplayBot& AutoplayBot::Attach(plat::Engine& engine) {
  plat::GameObject& object = engine.CreateObject("AutoplayBot");
  object.SetPersistent(true);
  const auto seed = static_cast<std::uint32_t>(engine.random().Range(0, 1 << 30));
  return object.AddComponent<AutoplayBot>(seed);
}

void AttachAutoplay(plat::Engine& engine) {
  AutoplayBot::Attach(engine);
  PanelsAutoplay::Attach(engine);  // the power-ups and the ran-out, not-enough-coins and finish panels
  GunsAutoplay::Attach(engine);    // the gun slots' fire controls in a boss fight
}

void AutoplayBot::OnUpdate() {
  if (tapping_) {  // the finger comes off the control it went down on
    Push(Type::PointerUp, tapAt_);
    tapping_ = false;
    lastChange_ = time().realTime;
    return;
  }
  plat::GameObject* fish = engine().FindWithTag("Player");
  if (!fish) {
    holding_ = false;
    fishId_ = 0;
    return;
  }
  Look(*fish);
  if (time().frameTime <= 0.0) {
    WhileStopped();
    return;
  }
  stoppedSince_ = -1.0;
  const double now = time().realTime;
  if (eyes_.Glance(now)) {  // what is seen now steers the thumb a reaction time later
    const plat::Vec2 at = fish->WorldPosition().xy();
    eyes_.See(at, now, seen_);
    decisions_.push_back({now + kReactionTime, planner_.ChooseHeight(at, seen_)});
  }
  while (!decisions_.empty() && decisions_.front().first <= now) {
    target_ = decisions_.front().second;
    decisions_.pop_front();
  }
  Steer();
  LaunchAtEnemies();
}

void AutoplayBot::WhileStopped() {
  // The game stands still behind a panel: let go, read it for a moment, then press its control.
  if (holding_) {
    Release();
    return;
  }
  if (stoppedSince_ < 0.0) stoppedSince_ = time().realTime;
  if (time().realTime - stoppedSince_ < kReadingSeconds) return;
  if (hands_.answerPanel) {
    hands_.answerPanel();
    stoppedSince_ = -1.0;
  } else if (TapPanelControl("TutorialPanel")) {
    stoppedSince_ = -1.0;
  }
}

void AutoplayBot::Look(const plat::GameObject& fish) {
  const float y = fish.WorldPosition().y;
  const float dt = static_cast<float>(time().frameTime);
  if (fish.Id() != fishId_) {  // a new run: learn the band again
    fishId_ = fish.Id();
    lowest_ = highest_ = lastY_ = y;
    speed_ = 0.0f;
    target_ = y;
    decisions_.clear();
    eyes_.Forget();
  }
  if (dt > 0.0f) {
    const float speed = (y - lastY_) / dt;
    slowingFrames_ = holding_ && speed < speed_ - 0.02f ? slowingFrames_ + 1 : 0;
    speed_ = speed;
  }
  lastY_ = y;
  lowest_ = std::min(lowest_, y);
  highest_ = std::max(highest_, y);
  const plat::GameObject* water = engine().FindWithTag("WaterZ");
  const float top = water ? water->WorldPosition().y - kSurfaceGap : highest_;
  planner_.SetBand(lowest_ + 0.1f, std::max(top, lowest_ + 0.5f));

  eyes_.Watch(engine(), dt);
}

void AutoplayBot::Steer() {
  const float wanted = std::clamp(kAim * (target_ - lastY_), -kMostSpeed, kMostSpeed);
  const bool up = speed_ < wanted;
  if (!MayChange()) return;
  // Held but falling harder each frame: the fish sinks back from the top, and only a new press
  // after a release makes it rise again.
  if (holding_ && slowingFrames_ >= 4) {
    Release();
  } else if (up && !holding_) {
    Press();
  } else if (!up && holding_) {
    Release();
  }
}

void AutoplayBot::LaunchAtEnemies() {
  if (time().realTime - lastLaunch_ < kLaunchPause || lastY_ >= 0.9f) return;
  const bool inLine = std::any_of(seen_.begin(), seen_.end(), [this](const SeenThing& thing) {
    if (thing.tag != "Enemy" && thing.tag != "Boss") return false;
    const float ahead = thing.position.x - engine().FindWithTag("Player")->WorldPosition().x;
    return ahead > 1.5f && ahead < 7.5f && std::fabs(thing.position.y - lastY_) < 0.6f;
  });
  if (!inLine) return;
  const plat::GameObject* control = engine().FindByName("FalconButton");
  const plat::GameObject* ring = control ? control->FindChild("ring") : nullptr;
  const auto* fill = ring ? ring->GetComponent<plat::Image>() : nullptr;
  if (!fill || fill->fillShare < 1.0f) return;
  lastLaunch_ = time().realTime;
  if (hands_.rocket) {
    hands_.rocket();
    ++rocketTaps_;
    return;
  }
  if (holding_) {  // the thumb is on the screen: the other hand has the space key
    engine().input().Push({.type = Type::KeyDown, .key = plat::Key::Space});
    engine().input().Push({.type = Type::KeyUp, .key = plat::Key::Space});
    ++rocketTaps_;
    return;
  }
  if (TapControl("FalconButton")) ++rocketTaps_;
}

bool AutoplayBot::TapPanelControl(const char* panelName) {
  const plat::GameObject* panel = engine().FindByName(panelName);
  const auto* control = panel ? panel->GetComponentInChildren<plat::Button>() : nullptr;
  return control && Tap(control->gameObject());
}

bool AutoplayBot::TapControl(const char* name) {
  const plat::GameObject* control = engine().FindByName(name);
  return control && Tap(*control);
}

bool AutoplayBot::Tap(const plat::GameObject& control) {
  const auto rect = plat::ControlOnScreen(engine(), control);
  if (!rect) return false;
  tapAt_ = rect->Centre();
  Push(Type::PointerDown, tapAt_);
  tapping_ = true;
  return true;
}

void AutoplayBot::Push(Type type, plat::Vec2 at) {
  plat::InputEvent event;
  event.type = type;
  event.position = at;
  engine().input().Push(event);
}

void AutoplayBot::Press() {
  if (hands_.hold) {
    hands_.hold(true);
  } else {
    Push(Type::PointerDown, SteeringPoint(engine().input()));
  }
  holding_ = true;
  slowingFrames_ = 0;
  lastChange_ = time().realTime;
  ++presses_;
}

void AutoplayBot::Release() {
  if (hands_.hold) {
    hands_.hold(false);
  } else {
    Push(Type::PointerUp, SteeringPoint(engine().input()));
  }
  holding_ = false;
  lastChange_ = time().realTime;
}

bool AutoplayBot::MayChange() const { return time().realTime - lastChange_ >= kReactionSeconds; }

plat::Vec2 AutoplayBot::SteeringPoint(const plat::Input& input) {
  return {0.4f * static_cast<float>(input.ScreenWidth()), 0.55f * static_cast<float>(input.ScreenHeight())};
}

}  // namespace game
