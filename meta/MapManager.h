#pragma once

#include <string>
#include <string_view>

#include "core/SceneChange.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The map's chosen stage and its play control. Choosing writes the stage id into
// PassData.stageSelected; play fades out and, a second of game time later, loads the run scene of
// the chosen stage. Neither looks at whether the stage is unlocked (the map's views decide what the
// player can press); an id that is not a stage does nothing.
class MapManager : public plat::Component {
 public:
  static constexpr double kWait = 1.0;

  plat::ObjectRef fadeToBlack;  // set in the scene; hidden at first
  plat::ObjectRef audioSource;  // set in the scene: the music object
  std::string StageChoosed;                 // PassData.stageSelected, copied every frame

  MapManager();
  void OnUpdate() override;

  void ChooseStage(std::string_view stageName);
  void GoToStageBtn();
  void GoToStage(std::string_view stage);
  void GoToPortOfSouthampton();
  void GoToArthurLake();
  void GoToSphinxOase();
  void GoToSonOfKrakatoa();
  void GoToFrozenIceCube();

 private:
  void GoTo(std::string_view stageId);

  SceneChange change_{*this};
};

}  // namespace game
