#pragma once

#include <string>

#include "core/GoToScene.h"
#include "core/SceneNames.h"

namespace game {

// Bound to the return control of the shop and of the map: back to the hall.
class GoToHall : public GoToScene {
 public:
  GoToHall() : GoToScene("LoadHall", std::string(SceneNames::kHall)) {}
};

}  // namespace game
