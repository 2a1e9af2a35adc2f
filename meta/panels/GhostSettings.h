#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Image;
}

namespace game {

// The settings panel's ghost switch: whether the outline of the best run's fish swims beside the
// fish in a run. A press turns it on or off and keeps it in the player's preferences on this
// machine (GhostSwitch); its icon shows the state (the dashed fish, crossed out when off).
class GhostSettings : public plat::Component {
 public:
  plat::Ref<plat::Image> icon;            // set in the scene: the switch's icon
  std::string onPicture, offPicture;      // set in the scene

  GhostSettings();

  void OnStart() override;

  void ToggleGhost();
  bool Shown() const;  // the ghost is on, as the switch shows it

 private:
  void ShowState();
  bool on_ = true;
};

}  // namespace game
