#pragma once

#include <array>

#include "core/StageTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Button;
class GameObject;
}  // namespace plat

namespace game {

// Shows the player which stage is chosen on the map: the marker of the stage in
// PassData.stageSelected is shown and the others hidden, and the play control is pressable only
// while the choice is a stage; until then a hint asks the player to choose.
class StageChoiceMarker : public plat::Component {
 public:
  std::array<plat::ObjectRef, StageTable::kCount> markers{};  // set in the scene, in map order
  plat::Ref<plat::Button> playButton;          // set in the scene
  plat::ObjectRef hint;            // set in the scene

  void OnUpdate() override;
};

}  // namespace game
