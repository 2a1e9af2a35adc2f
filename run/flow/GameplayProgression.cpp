#include "run/flow/GameplayProgression.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/StageTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "run/flow/PauseTheGame.h"
#include "run/world/FishSpawner.h"

namespace game {
namespace {

constexpr double kMeterTick = 0.5;           // game seconds per metre
constexpr double kTutorialDelay = 3.0;       // game seconds from the start to the tutorial
constexpr double kTutorialStopDelay = 0.5;   // game seconds from the panel to the stopped game
constexpr double kWarningSeconds = 5.0;      // real seconds the warning panel shows
constexpr double kArrivalSeconds = 1.0;      // real seconds from the hidden panel to the boss
constexpr int kFirstRunBossChoices = 5;      // the first boss of the very first run may be any of five
constexpr int kLaterBossChoices = 4;

// The boss schedule: where the first boss comes, then one step per boss beaten. Each beaten boss
// makes the next one take 0.2 less damage and hits on the fish land 0.2 harder, four times each,
// and puts the next boss 50 m further off than the gap before. The steps are made by the same
// single-precision sums a run always made: four steps of 0.2 carry 1.3 just below 0.5 and 0.5
// just above 1.3, so each value changes exactly four times.
struct BossSchedule {
  static constexpr int kFirstRunBossAt = 40;
  static constexpr int kLaterRunBossAt = 80;
  static constexpr float kStrongestBoss = 0.5f;
  static constexpr float kHardestHits = 1.3f;
  static constexpr float kStep = 0.2f;
  static constexpr float kGapGrowth = 0.5f;  // x 100 m per boss beaten
  static constexpr int kChangingSteps = 5;   // the start and the four kills that change the values

  std::array<GameplayProgression::ScheduleStep, kChangingSteps> steps{};
};

constexpr BossSchedule MakeBossSchedule() {
  BossSchedule schedule;
  GameplayProgression::ScheduleStep step{1.3f, 0.5f, 2.0f};
  for (auto& entry : schedule.steps) {
    entry = step;
    if (step.bossStrength > BossSchedule::kStrongestBoss) step.bossStrength -= BossSchedule::kStep;
    if (step.bossStrengthIncrease < BossSchedule::kHardestHits) step.bossStrengthIncrease += BossSchedule::kStep;
    step.meterMultiplier += BossSchedule::kGapGrowth;
  }
  return schedule;
}

constexpr BossSchedule kBossSchedule = MakeBossSchedule();
static_assert(!(kBossSchedule.steps.back().bossStrength > BossSchedule::kStrongestBoss) &&
                  !(kBossSchedule.steps.back().bossStrengthIncrease < BossSchedule::kHardestHits),
              "the last step of the table is where the values stay");

}  // namespace

GameplayProgression::ScheduleStep GameplayProgression::ScheduleAfter(int kills) {
  const auto& steps = kBossSchedule.steps;
  const int last = static_cast<int>(steps.size()) - 1;
  ScheduleStep step = steps[static_cast<std::size_t>(std::clamp(kills, 0, last))];
  // Past the table only the gap grows; halves add up exactly in single precision.
  if (kills > last) step.meterMultiplier += BossSchedule::kGapGrowth * static_cast<float>(kills - last);
  return step;
}

int GameplayProgression::FirstBossAt(bool firstRun) {
  return firstRun ? BossSchedule::kFirstRunBossAt : BossSchedule::kLaterRunBossAt;
}

GameplayProgression::GameplayProgression() {
  DefineOperation("IncreaseMeter", [this] { IncreaseMeter(); });
  DefineOperation("OpenTutorial", [this] { OpenTutorial(); });
  DefineOperation("PauseTheGameTutorial", [this] { PauseTheGameTutorial(); });
}

void GameplayProgression::OnStart() {
  CanAttack = false;
  GameOver = false;
  meterAmount = 0;
  inBottom = true;
  BossKilled = 0;
  TakeScheduleStep();
  saveData = GlobalManager::Instance && GlobalManager::Instance->DATA ? GlobalManager::Instance->DATA->SaveData()
                                                                       : nullptr;
  // The first metre counts at once; a delayed call asked for now would only run next frame.
  IncreaseMeter();
  InvokeRepeating("IncreaseMeter", kMeterTick, kMeterTick);
  isPause = false;
  pauseTheGameObj = plat::FindComponentWithTag<PauseTheGame>(engine(), "PauseManager");
  if (saveData && saveData->isFirstTimeOpen) Invoke("OpenTutorial", kTutorialDelay);
}

void GameplayProgression::OnUpdate() {
  const bool pressable = bossInstantiated && CanAttack && inBottom;
  if (gun1Button) gun1Button->SetPressable(pressable);
  if (gun2Button) gun2Button->SetPressable(pressable);
}

void GameplayProgression::IncreaseMeter() {
  if (!(GameOver && isPause)) ++meterAmount;
  if (MeterText) MeterText->SetPhrase({plat::Tr("{distance} M"), {{"distance", std::to_string(meterAmount)}}});
  if (!(GameOver && isPause)) InstantiateBoss();
}

bool GameplayProgression::BossDue() const {
  const bool firstRun = saveData && saveData->isFirstTimeOpen;
  return meterAmount == FirstBossAt(firstRun) || meterAmount == MeetBossAt;
}

void GameplayProgression::InstantiateBoss() {
  if (bossInstantiated || !BossDue()) return;
  int choices = kLaterBossChoices;
  if (saveData && saveData->isFirstTimeOpen) {
    saveData->isFirstTimeOpen = false;
    WriteSave();
    choices = kFirstRunBossChoices;
  }
  randomBossIndex = engine().random().Range(0, choices);
  plat::Log("randombos: " + std::to_string(randomBossIndex));
  const auto index = static_cast<std::size_t>(randomBossIndex);
  // A scene with too few templates announces nothing rather than reading past its list.
  if (index < bosses.size()) StartRoutine("ActivateBoss", ActivateBoss(bosses[index]));
  CanAttack = true;
}

plat::Routine GameplayProgression::ActivateBoss(const plat::Template* boss) {
  SetShown(BossBattlePanel, true);
  if (FishSpawner* spawner = Spawner()) spawner->StopSpawn();
  co_await plat::WaitRealSeconds(kWarningSeconds);
  SetShown(BossBattlePanel, false);
  co_await plat::WaitRealSeconds(kArrivalSeconds);
  bossInstantiated = true;
  const plat::Vec3 at = BossPosition ? BossPosition->WorldPosition() : plat::Vec3{};
  if (boss) {
    engine().Instantiate(*boss, at);
    bossArrived.Raise();
  }
}

void GameplayProgression::ContinueNextBoss() {
  plat::Log("Continue next boss");
  if (FishSpawner* spawner = Spawner()) spawner->StartSpawn();
  MeetBossAt = meterAmount + static_cast<int>(MeterMultiplier * 100.0f);
  if (meetBossTx) meetBossTx->text = std::to_string(MeetBossAt);
  ++BossKilled;
  TakeScheduleStep();
}

void GameplayProgression::TakeScheduleStep() {
  const ScheduleStep step = ScheduleAfter(BossKilled);
  bossStrength = step.bossStrength;
  bossStrengthIncrease = step.bossStrengthIncrease;
  MeterMultiplier = step.meterMultiplier;
}

void GameplayProgression::SaveDistance() {
  if (!saveData || !PassData::Instance) return;
  const StageInfo* stage = StageTable::Find(PassData::Instance->stageSelected);
  if (!stage || saveData->*stage->distance >= meterAmount) return;
  saveData->*stage->distance = meterAmount;
  WriteSave();
}

void GameplayProgression::OpenTutorial() {
  SetShown(TutorialPanel, true);
  Invoke("PauseTheGameTutorial", kTutorialStopDelay);
}

void GameplayProgression::PauseTheGameTutorial() {
  if (pauseTheGameObj) pauseTheGameObj->StopTheGame();
}

void GameplayProgression::WriteSave() const {
  if (GlobalManager::Instance && GlobalManager::Instance->DATA) GlobalManager::Instance->DATA->SaveGameData(false);
}

FishSpawner* GameplayProgression::Spawner() const {
  return plat::FindComponentWithTag<FishSpawner>(engine(), "FishSpawner");
}

}  // namespace game
