#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

struct SaveData;

namespace plat {
class Button;
class Label;
}  // namespace plat

namespace game {

class FishSpawner;
class PauseTheGame;

// The referee of one run, on the object tagged "gprog". It counts the distance (one metre per 0.5 s
// of game time), decides when a boss is due, announces it for 5 + 1 s of real time and brings it in,
// makes later bosses stronger each time one dies, opens the tutorial on the very first run, keeps
// the gun buttons pressable only while a boss may be attacked, and stores the stage's best distance.
class GameplayProgression : public plat::Component {
 public:
  static constexpr int kFirstRunBossAt = 40;
  static constexpr int kLaterRunBossAt = 80;

  GameplayProgression();

  // ---- scene
  plat::Button* gun1Button = nullptr;
  plat::Button* gun2Button = nullptr;
  plat::Label* meetBossTx = nullptr;  // the distance of the next boss
  plat::Label* MeterText = nullptr;   // the distance covered, "37 M"
  plat::ObjectRef BossBattlePanel;
  plat::ObjectRef BossPosition;
  std::vector<const plat::Template*> bosses;  // at least five
  plat::ObjectRef TutorialPanel;
  int MeetBossAt = 0;  // scene: the first due distance beside 40/80; recomputed after each boss

  // ---- the run
  int meterAmount = 0;
  bool GameOver = false;              // set when the player declines to revive
  float bossStrength = 1.3f;          // copied by each new boss; multiplies the damage it takes
  float bossStrengthIncrease = 0.5f;  // scales the damage of every hit on the fish
  PauseTheGame* pauseTheGameObj = nullptr;  // on the object tagged "PauseManager"
  int BossKilled = 0;
  float MeterMultiplier = 2.0f;  // gap to the next boss = 100 x MeterMultiplier metres
  int randomBossIndex = 0;
  bool CanAttack = false;         // a boss is due or in place and not charging
  SaveData* saveData = nullptr;
  bool bossInstantiated = false;  // a boss is in the stage
  bool isPause = false;
  bool inBottom = true;           // kept up to date by the player fish every frame

  void OnStart() override;
  void OnUpdate() override;

  void IncreaseMeter();
  void InstantiateBoss();
  plat::Routine ActivateBoss(const plat::Template* boss);
  void ContinueNextBoss();
  void SaveDistance();
  void OpenTutorial();
  void PauseTheGameTutorial();

 private:
  bool BossDue() const;
  void WriteSave() const;
  FishSpawner* Spawner() const;
};

}  // namespace game
