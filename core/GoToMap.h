#pragma once

#include <string>

#include "core/GoToScene.h"
#include "core/SceneNames.h"

namespace game {

// Bound to the hall's map control.
class GoToMap : public GoToScene {
 public:
  GoToMap() : GoToScene("LoadMap", std::string(SceneNames::kMap)) {}
};

}  // namespace game
