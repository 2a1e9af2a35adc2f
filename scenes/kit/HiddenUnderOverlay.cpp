/*
 * On each update it works out whether a panel is up and switches the listed controls to the
 * opposite.
 */
#include "scenes/kit/HiddenUnderOverlay.h"

#include "meta/panels/PanelPair.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"

namespace scenes::kit {

bool HiddenUnderOverlay::PanelIsUp() const {
  if (overlay == nullptr || !overlay->ActiveSelf()) return false;
  const auto* fade = overlay->GetComponent<plat::Animator>();
  // An overlay without an animator counts as up while it is active.
  return fade == nullptr || fade->CurrentState() != game::PanelPair::kOverlayOut;
}

void HiddenUnderOverlay::OnUpdate() {
  const bool up = PanelIsUp();
  for (const plat::ObjectRef& each : hidden) {
    plat::GameObject* control = each.Get();
    if (control != nullptr && control->ActiveSelf() == up) control->SetActive(!up);
  }
}

}  // namespace scenes::kit
