#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"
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
  // Where a run stands after some bosses are beaten: what the next boss takes (bossStrength), how
  // hard hits on the fish land (bossStrengthIncrease), and the meter multiplier (the next boss comes
  // 100 x it metres after the last).
  struct ScheduleStep {
    float bossStrength;
    float bossStrengthIncrease;
    float meterMultiplier;
  };
  // The boss schedule after `kills` bosses (0 at the start of a run).
  static ScheduleStep ScheduleAfter(int kills);
  // The distance of a run's first boss: 40 m on the very first run, 80 m later.
  static int FirstBossAt(bool firstRun);

  GameplayProgression();

  // ---- scene
  plat::Ref<plat::Button> gun1Button;
  plat::Ref<plat::Button> gun2Button;
  plat::Ref<plat::Label> meetBossTx;  // the distance of the next boss
  plat::Ref<plat::Label> MeterText;   // the distance covered, "37 M"
  plat::ObjectRef BossBattlePanel;
  plat::ObjectRef BossPosition;
  std::vector<const plat::Template*> bosses;  // at least five
  plat::ObjectRef TutorialPanel;
  int MeetBossAt = 0;  // scene: a due distance beside the first boss's; recomputed after each boss

  // ---- the run
  int meterAmount = 0;
  bool GameOver = false;              // set when the player declines to revive
  float bossStrength = 1.3f;          // copied by each new boss; multiplies the damage it takes
  float bossStrengthIncrease = 0.5f;  // scales the damage of every hit on the fish
  plat::Ref<PauseTheGame> pauseTheGameObj;  // on the object tagged "PauseManager"
  int BossKilled = 0;
  float MeterMultiplier = 2.0f;  // gap to the next boss = 100 x MeterMultiplier metres
  int randomBossIndex = 0;
  bool CanAttack = false;         // a boss is due or in place and not charging
  SaveData* saveData = nullptr;
  bool bossInstantiated = false;  // a boss is in the stage
  plat::Signal bossArrived;       // raised as each boss is made in the stage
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
  void TakeScheduleStep();  // the schedule's values for BossKilled
  void WriteSave() const;
  FishSpawner* Spawner() const;
};

}  // namespace game
