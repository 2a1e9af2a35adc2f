/*
 * Shows and hides an overlay, a panel and an optional back control together, with closing split
 * into animations now and a named operation on the owner later.
 */
#include "meta/panels/PanelPair.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"

namespace game {
namespace {

// A panel without its out-animation simply waits for its deactivate.
void PlayOut(plat::GameObject* object, std::string_view state) {
  if (object == nullptr) return;
  if (auto* animator = object->GetComponent<plat::Animator>(); animator != nullptr && animator->HasState(state)) {
    animator->Play(state);
  }
}

}  // namespace

void PanelPair::Open(plat::GameObject* overlay, plat::GameObject* panel, plat::GameObject* backControl) {
  SetShown(overlay, true);
  SetShown(panel, true);
  SetShown(backControl, true);
}

void PanelPair::Close(plat::Component& owner, plat::GameObject* overlay, plat::GameObject* panel,
                      std::string_view deactivate) {
  PlayOut(overlay, kOverlayOut);
  PlayOut(panel, kPanelOut);
  // Nothing is hidden yet: the owner must have an operation defined under this name, as
  // PanelRows::Bind arranges, or the overlay and panel stay up. The back control is not passed
  // here, so it too remains until Deactivate.
  owner.Invoke(deactivate, kDeactivateDelay);
}

void PanelPair::Deactivate(plat::GameObject* overlay, plat::GameObject* panel, plat::GameObject* backControl) {
  SetShown(overlay, false);
  SetShown(panel, false);
  SetShown(backControl, false);
}

}  // namespace game
