#pragma once

#include "core/SceneChange.h"
#include "platform/engine/Component.h"

namespace game {

// The start-up scene's only step: five seconds of game time after the scene starts, the title loads.
class loadHome : public plat::Component {
 public:
  static constexpr double kWait = 5.0;

  loadHome();
  void OnStart() override;
  void LoadHome();

 private:
  SceneChange change_{*this};
};

}  // namespace game
