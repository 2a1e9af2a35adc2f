#pragma once

#include <string>

#include "core/SceneChange.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

class SlowDownTime;

// The device's back key, one per scene: in the hall it ends the app, in the shop and the map it
// leads back to the hall, in a run it closes the pause panel. It also leaves a run for the map.
// Once it has started a scene change it ignores the key and any further leave for the rest of the
// scene.
class EscKeyManager : public plat::Component {
 public:
  static constexpr double kWait = 2.0;

  std::string SceneName;                         // set in the scene: "hall", "gameplay", "shop" or "map"
  plat::ObjectRef fadeToBlackPanel;  // set in the scene; hidden at first
  plat::ObjectRef AudioMan;          // set in the scene: the music object
  plat::Ref<SlowDownTime> timeScaleManager;  // set in the scene; runs only
  plat::ObjectRef pausePanel;     // set in the scene; runs only
  bool isEscPressed = false;
  bool isBtnClicked = false;

  EscKeyManager();
  void OnStart() override;
  void OnUpdate() override;

  void GotoHall();
  void LoadHall();
  void GotoMap();
  void LoadMap();

 private:
  bool BackPressed() const;
  void ResumePausedRun();
  void RestoreNormalTime();
  // False when a change is already under way; otherwise marks this scene as leaving.
  bool StartLeaving();
  void Leave(std::string_view loadOperation);

  SceneChange change_{*this};
};

}  // namespace game
