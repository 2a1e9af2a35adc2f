#include "scenes/kit/ButtonLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"

namespace scenes::kit {

namespace {
// Not pressable already shows in the art; the label keeps most of its light.
constexpr plat::Color kOffShade{0.9f, 0.9f, 0.9f, 1.0f};
constexpr double kPopSeconds = 0.25;
constexpr float kPopGrowth = 0.12f;  // share the face grows at the top of the pop

// The pushed face is drawn 10 art pixels lower, on art 96 (small), 136 (round) or 128 (wide) tall.
float SinkShareOf(const std::string& picture) {
  if (picture.find("button_small") != std::string::npos) return 10.0f / 96.0f;
  if (picture.find("button_round") != std::string::npos) return 10.0f / 136.0f;
  return 10.0f / 128.0f;
}

// The parts of a button face the kit puts on it: they ride on the face.
bool RidesOnFace(const plat::GameObject& child) { return child.Name() == "caption" || child.Name() == "icon"; }

}  // namespace

ButtonLook::ButtonLook(std::string picture)
    : ready_(std::move(picture)), off_(OffPicture(ready_)), down_(DownPicture(ready_)), sinkShare_(SinkShareOf(ready_)) {}

std::string ButtonLook::OffPicture(const std::string& picture) {
  std::string off = picture;
  if (const auto green = off.find("_green"); green != std::string::npos) off.erase(green, 6);
  return off + "_off";
}

std::string ButtonLook::DownPicture(const std::string& picture) { return picture + "_down"; }

void ButtonLook::OnUpdate() {
  auto* button = gameObject().GetComponent<plat::Button>();
  auto* face = gameObject().GetComponent<plat::Image>();
  if (button == nullptr || face == nullptr) return;
  button->dimmedShade = kOffShade;
  const bool looksReady = button->Pressable() && (!ready || ready());
  const bool down = looksReady && button->Held();
  face->picture = !looksReady ? off_ : down ? down_ : ready_;
  SinkCaption(down);
  Pop(looksReady);
}

void ButtonLook::SinkCaption(bool down) {
  const auto* rect = gameObject().GetComponent<plat::UiRect>();
  const float sink = down && rect != nullptr ? rect->size.y * sinkShare_ : 0.0f;
  if (sink == sunk_) return;
  for (plat::GameObject* child : gameObject().Children()) {
    auto* part = RidesOnFace(*child) ? child->GetComponent<plat::UiRect>() : nullptr;
    if (part != nullptr) part->offset.y += sink - sunk_;
  }
  sunk_ = sink;
}

void ButtonLook::Pop(bool pressable) {
  plat::Transform& shape = transform();
  if (pressable && !wasPressable_ && popLeft_ <= 0.0) {
    restScale_ = shape.scale;
    popLeft_ = kPopSeconds;
  }
  wasPressable_ = pressable;
  if (popLeft_ <= 0.0) return;
  popLeft_ = std::max(0.0, popLeft_ - time().unscaledFrameTime);
  const double done = 1.0 - popLeft_ / kPopSeconds;
  const float growth = 1.0f + kPopGrowth * static_cast<float>(std::sin(done * std::numbers::pi));
  shape.scale = restScale_ * growth;
}

}  // namespace scenes::kit
