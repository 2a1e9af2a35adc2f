#pragma once

#include <string>

#include "core/SceneChange.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// What the hall's shop and map controls and the return controls of the shop and the map share:
// pressed, they show the fade and fade the music out; a second later the next scene loads.
// GoToBoat, GoToMap and GoToHall differ only in the scene and the name of their load operation.
class GoToScene : public plat::Component {
 public:
  static constexpr double kWait = 1.0;

  plat::ObjectRef fadeToBlack;  // set in the scene; hidden at first
  plat::ObjectRef audioSource;  // set in the scene: the music object

  void DebugClicked();

 protected:
  GoToScene(std::string loadOperation, std::string scene);

 private:
  std::string loadOperation_;
  std::string scene_;
  SceneChange change_{*this};
};

}  // namespace game
