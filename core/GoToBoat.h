#pragma once

#include <string>

#include "core/GoToScene.h"
#include "core/SceneNames.h"

namespace game {

// Bound to the hall's shop control.
class GoToBoat : public GoToScene {
 public:
  GoToBoat() : GoToScene("LoadShop", std::string(SceneNames::kShop)) {}
};

}  // namespace game
