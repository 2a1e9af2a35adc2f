#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace scenes::kit {

// Controls that stand where an open panel's overlay lies over them (the shop's tiles peek out
// above its panels) look pressable while the overlay takes every press. They step aside while a
// panel is up and come back as soon as its overlay starts to fade out.
class HiddenUnderOverlay : public plat::Component {
 public:
  plat::ObjectRef overlay;     // the panels' dimmer, tagged "blackPanel"
  std::vector<plat::ObjectRef> hidden;   // shown by the scene whenever no panel is up

  void OnUpdate() override;

 private:
  bool PanelIsUp() const;
};

}  // namespace scenes::kit
