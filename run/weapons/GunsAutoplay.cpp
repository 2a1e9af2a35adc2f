#include "run/weapons/GunsAutoplay.h"

#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/bot/AutoplayBot.h"
#include "run/player/PlayerManager.h"

namespace game {
namespace {

using Type = plat::InputEvent::Type;

constexpr double kTapPause = 0.6;      // real seconds between two taps on the fire controls
constexpr float kHighestLaunch = 0.9f;  // the rocket control does nothing with the fish at y 1 or above

}  // namespace

GunsAutoplay& GunsAutoplay::Attach(plat::Engine& engine) {
  plat::GameObject& object = engine.CreateObject("GunsAutoplay");
  object.SetPersistent(true);
  return object.AddComponent<GunsAutoplay>();
}

void GunsAutoplay::OnUpdate() {
  if (SteeringJustPressed() || time().realTime < nextTap_ || !FishLetGo()) return;
  if (RocketReady()) {
    if (Tap(*engine().FindByName("FalconButton"))) nextTap_ = time().realTime + kTapPause;
    return;
  }
  for (int tries = 0; tries < 2; ++tries) {
    const int slot = nextSlot_;
    nextSlot_ = 3 - nextSlot_;
    if (!MayFire(slot)) continue;
    if (Tap(*engine().FindByName("gun" + std::to_string(slot) + "Btn"))) nextTap_ = time().realTime + kTapPause;
    return;
  }
}

// A press of the steering finger asked for in this frame has not landed yet; a tap now would come
// down after it and take the finger off the steering.
bool GunsAutoplay::SteeringJustPressed() {
  if (!steering_) {
    auto* bot = engine().FindComponent<AutoplayBot>();
    steering_ = bot ? &bot->gameObject() : nullptr;
  }
  const auto* bot = steering_ ? steering_->GetComponent<AutoplayBot>() : nullptr;
  const int presses = bot ? bot->Presses() : 0;
  const bool pressed = presses != steeringPresses_;
  steeringPresses_ = presses;
  return pressed;
}

// The steering finger is off the screen: the fish falls (or rests) instead of rising or sinking
// back from the top. A press on a control goes to that control alone, so the steering finger's
// own press is not part of the held-pointer state.
bool GunsAutoplay::FishLetGo() const {
  const auto* player = plat::FindComponentWithTag<PlayerManager>(engine(), "Player");
  return player && (player->playerStatus == PlayerStatus::MovingDown || player->playerStatus == PlayerStatus::Idle);
}

// The slot's control is on screen and not greyed out, and its charge count shows at least one.
bool GunsAutoplay::MayFire(int slot) const {
  const std::string n = std::to_string(slot);
  const plat::GameObject* control = engine().FindByName("gun" + n + "Btn");
  const auto* button = control ? control->GetComponent<plat::Button>() : nullptr;
  if (!button || !button->Pressable() || !button->Enabled()) return false;
  const plat::GameObject* frame = engine().FindByName("GunSlot" + n);
  const plat::GameObject* badge = frame ? frame->FindChild("charges") : nullptr;
  const plat::GameObject* count = badge ? badge->FindChild("count") : nullptr;
  const auto* text = count ? count->GetComponent<plat::Label>() : nullptr;
  return text && std::atoi(text->text.c_str()) > 0;
}

bool GunsAutoplay::RocketReady() const {
  const plat::GameObject* fish = engine().FindWithTag("Player");
  if (!fish || fish->WorldPosition().y >= kHighestLaunch || engine().FindAllWithTag("Boss").empty()) return false;
  const plat::GameObject* control = engine().FindByName("FalconButton");
  const plat::GameObject* ring = control ? control->FindChild("ring") : nullptr;
  const auto* fill = ring ? ring->GetComponent<plat::Image>() : nullptr;
  return fill && fill->fillShare >= 1.0f;
}

bool GunsAutoplay::Tap(const plat::GameObject& control) {
  const auto rect = plat::ControlOnScreen(engine(), control);
  if (!rect) return false;
  // Down and up in one frame, so the tap never overlaps a press of the steering finger.
  engine().input().Push({.type = Type::PointerDown, .position = rect->Centre()});
  engine().input().Push({.type = Type::PointerUp, .position = rect->Centre()});
  ++taps_;
  return true;
}

}  // namespace game
