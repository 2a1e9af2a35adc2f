#pragma once

#include <string_view>

#include "core/SceneChange.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

struct SaveData;

namespace plat {
class GameObject;
class Label;
}  // namespace plat

namespace game {

class CoinDuckManager;
class GameplayProgression;
class ManagerIklan;
class PauseTheGame;

// The finish panel of a run, opened by a declined revive. The first time it shows it counts the
// game, takes the fish out of play, stores the best distance, lets the world run on behind it at
// normal speed, shows the run's results and writes the save file. Its controls lead to a stage,
// the map or the hall.
class FinishedPanel : public plat::Component {
 public:
  static constexpr double kLeaveWait = 1.0;  // game seconds from the fade to the load

  plat::Ref<plat::Label> DistanceText;       // scene
  plat::Ref<plat::Label> BossKilledText;     // scene
  plat::Ref<plat::Label> CoinCollectedText;  // scene
  plat::Ref<plat::Label> DuckCollectedText;  // scene
  plat::Ref<GameplayProgression> gprog;
  plat::Ref<CoinDuckManager> coinDuckMgr;
  plat::Ref<PauseTheGame> pauseTheGameObj;
  plat::ObjectRef fadeToBlack;   // scene
  plat::ObjectRef audioSource;   // scene: the music object
  plat::Ref<ManagerIklan> adsManager;
  SaveData* saveData = nullptr;

  FinishedPanel();
  void OnStart() override;

  void ButtonClicked(std::string_view scene);

 private:
  void FindRunParts();
  void TakeFishOutOfPlay();
  void ShowResults();
  void AskForAds();
  void Leave(std::string_view loadOperation);

  SceneChange change_{*this};
};

}  // namespace game
