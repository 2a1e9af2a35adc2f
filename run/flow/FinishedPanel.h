#pragma once

#include <string_view>

#include "core/SceneChange.h"
#include "platform/engine/Component.h"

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

  plat::Label* DistanceText = nullptr;       // scene
  plat::Label* BossKilledText = nullptr;     // scene
  plat::Label* CoinCollectedText = nullptr;  // scene
  plat::Label* DuckCollectedText = nullptr;  // scene
  GameplayProgression* gprog = nullptr;
  CoinDuckManager* coinDuckMgr = nullptr;
  PauseTheGame* pauseTheGameObj = nullptr;
  plat::GameObject* fadeToBlack = nullptr;   // scene
  plat::GameObject* audioSource = nullptr;   // scene: the music object
  ManagerIklan* adsManager = nullptr;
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
