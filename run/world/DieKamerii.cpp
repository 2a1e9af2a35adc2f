/*
 * Activate and Deactive swap which of two cameras is enabled, and both are registered as
 * operations so they can also be started by name.
 */
#include "run/world/DieKamerii.h"

#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/Camera.h"

namespace game {
namespace {

// A missing object or camera is passed over, so with MainCamera unset this object's own camera is
// still switched.
void SwitchCamera(plat::GameObject* object, bool on) {
  if (auto* camera = object ? object->GetComponent<plat::Camera>() : nullptr) camera->SetEnabled(on);
}

}  // namespace

DieKamerii::DieKamerii() {
  DefineOperation("Activate", [this] { Activate(); });
  DefineOperation("Deactive", [this] { Deactive(); });
}

void DieKamerii::Activate() {
  SwitchCamera(MainCamera.Get(), false);
  SwitchCamera(&gameObject(), true);
  if (auto* animation = gameObject().GetComponent<plat::Animator>()) animation->SetEnabled(true);
}

void DieKamerii::Deactive() {
  SwitchCamera(MainCamera.Get(), true);
  SwitchCamera(&gameObject(), false);
}

}  // namespace game
