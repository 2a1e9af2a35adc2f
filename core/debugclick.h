#pragma once

#include "core/SceneChange.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Button;
class GameObject;
}  // namespace plat

namespace game {

// The title's play control: usable five seconds after the title starts; pressing it fades to
// black and loads the hall a second later.
class debugclick : public plat::Component {
 public:
  static constexpr double kPlayDelay = 5.0;
  static constexpr double kWait = 1.0;

  plat::Ref<plat::Button> playButton;       // set in the scene; not usable when the scene starts
  plat::ObjectRef fadeToBlack;  // set in the scene; hidden at first

  debugclick();
  void OnStart() override;

  void activatePlayButton();
  void DebugClicked();
  void LoadHall();

 private:
  SceneChange change_{*this};
};

}  // namespace game
