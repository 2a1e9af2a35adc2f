#include "scenes/kit/ButtonLook.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"

namespace scenes::kit {

namespace {
// Not pressable already shows in the art; the label keeps most of its light.
constexpr plat::Color kOffShade{0.9f, 0.9f, 0.9f, 1.0f};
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
}

}  // namespace scenes::kit
