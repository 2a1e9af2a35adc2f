#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace game {

// The player's current choices, carried from the menus into a run and back: the stage chosen on the
// map and the fish and guns chosen in the shop (copies of the save record's choices; the parts
// that change a choice change both). One live copy, kept through every scene change.
class PassData : public plat::Component {
 public:
  // The live copy; null until the first copy is made and again once it is gone.
  static PassData* Instance;

  std::string stageSelected;  // a stage id, empty until the map sets it
  std::string fishSelected;
  std::string gun1Selected;
  std::string gun2Selected;   // empty: slot 2 holds no gun

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void SingletonChecker();
  // Copies the fish and gun choices from the save record (done before the first frame; a start
  // straight into a run scene does it at once, since the run's parts read the choices when built).
  void ReadSavedChoices();

  const std::string& getStage() const { return stageSelected; }
  void setStage(std::string stage) { stageSelected = std::move(stage); }
  const std::string& getSelectedFish() const { return fishSelected; }
  void setFish(std::string fish) { fishSelected = std::move(fish); }
  const std::string& getGun1() const { return gun1Selected; }
  void setGun1(std::string gun) { gun1Selected = std::move(gun); }
  const std::string& getGun2() const { return gun2Selected; }
  void setGun2(std::string gun) { gun2Selected = std::move(gun); }
};

}  // namespace game
