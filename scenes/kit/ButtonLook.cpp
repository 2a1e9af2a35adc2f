#include "scenes/kit/ButtonLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"

namespace scenes::kit {

namespace {
// Not pressable already shows in the art; the label keeps most of its light.
constexpr plat::Color kOffShade{0.9f, 0.9f, 0.9f, 1.0f};
constexpr double kPopSeconds = 0.25;
constexpr float kPopGrowth = 0.12f;  // share the face grows at the top of the pop
}  // namespace

ButtonLook::ButtonLook(std::string picture) : ready_(std::move(picture)), off_(OffPicture(ready_)) {}

std::string ButtonLook::OffPicture(const std::string& picture) {
  std::string off = picture;
  if (const auto green = off.find("_green"); green != std::string::npos) off.erase(green, 6);
  return off + "_off";
}

void ButtonLook::OnUpdate() {
  auto* button = gameObject().GetComponent<plat::Button>();
  auto* face = gameObject().GetComponent<plat::Image>();
  if (button == nullptr || face == nullptr) return;
  button->dimmedShade = kOffShade;
  face->picture = button->Pressable() ? ready_ : off_;
  Pop(button->Pressable());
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
