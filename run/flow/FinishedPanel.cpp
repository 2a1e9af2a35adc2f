#include "run/flow/FinishedPanel.h"

#include <string>
#include <vector>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SaturatingAdd.h"
#include "core/SceneNames.h"
#include "core/StageTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/physics/Collider2D.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Label.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "services/ManagerIklan.h"

namespace game {
namespace {

// Where each control leads: the text it passes, the load operation its go-to runs by name and the
// scene that loads. A stage's control passes the stage's replay name: stage 1's is
// "portOfSouthHampton", with a capital H, so the stage id itself ("portOfSouthampton") does nothing here.
struct Destination {
  std::string text;
  std::string loadOperation;
  std::string scene;
};

const std::vector<Destination>& Destinations() {
  static const std::vector<Destination> table = [] {
    std::vector<Destination> made;
    for (const StageInfo& stage : StageTable::All()) {
      made.push_back({std::string(stage.replay), StageTable::LoadOperation(stage), std::string(stage.scene)});
    }
    made.push_back({"map", "LoadMap", std::string(SceneNames::kMap)});
    made.push_back({"hall", "LoadHall", std::string(SceneNames::kHall)});
    return made;
  }();
  return table;
}

void Show(const plat::Ref<plat::Label>& text, const plat::Phrase& shown) {
  if (text != nullptr) text->SetPhrase(shown);
}

}  // namespace

FinishedPanel::FinishedPanel() {
  // One operation per table row, so a stage added to StageTable gets its load operation here
  // without further code.
  for (const Destination& destination : Destinations()) {
    DefineOperation(destination.loadOperation, [this, scene = destination.scene] { change_.loadAsync(scene); });
  }
}

void FinishedPanel::OnStart() {
  // The global manager and its save data must exist by now; the run's parts looked up below may be
  // missing.
  saveData = GlobalManager::Instance->DATA->SaveData();
  saveData->gamePlayed = SaturatingAdd(saveData->gamePlayed, 1);
  FindRunParts();
  TakeFishOutOfPlay();
  if (gprog != nullptr) gprog->SaveDistance();
  // Time has to run again before a control is pressed, because the wait in Leave counts game
  // seconds.
  if (pauseTheGameObj != nullptr) pauseTheGameObj->ResumeTheGame();
  ShowResults();
  AskForAds();
  // SaveDistance writes the file only for a new best distance, so this write is what stores the
  // game count after other runs.
  GlobalManager::Instance->DATA->SaveGameData(false);
}

void FinishedPanel::FindRunParts() {
  gprog = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  coinDuckMgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  pauseTheGameObj = plat::FindComponentWithTag<PauseTheGame>(engine(), "PauseManager");
  adsManager = plat::FindComponentWithTag<ManagerIklan>(engine(), "AdsManager");
}

// The world runs on behind the panel, but nothing touches the fish any more.
void FinishedPanel::TakeFishOutOfPlay() {
  plat::GameObject* fish = engine().FindWithTag("Player");
  if (fish == nullptr) return;
  // Walks all components because the fish may carry several colliders, and each one has to be
  // switched off.
  for (const auto& component : fish->Components()) {
    if (auto* body = dynamic_cast<plat::Collider2D*>(component.get())) body->SetEnabled(false);
  }
}

void FinishedPanel::ShowResults() {
  if (gprog != nullptr) {
    Show(DistanceText, {plat::Tr("{distance}m"), {{"distance", std::to_string(gprog->meterAmount)}}});
    Show(BossKilledText, {std::to_string(gprog->BossKilled)});
  }
  if (coinDuckMgr != nullptr) {
    Show(CoinCollectedText, {std::to_string(coinDuckMgr->CoinCollected)});
    Show(DuckCollectedText, {std::to_string(coinDuckMgr->DuckCollected)});
  }
}

void FinishedPanel::AskForAds() {
  // The upper bound is left out, as for the boss index in GameplayProgression, so this draws 1 or
  // 2 and about half the runs ask for an interstitial. Drawing before the null check advances the
  // random sequence equally with or without an ads object.
  const bool interstitial = engine().random().Range(1, 3) == 1;
  if (adsManager == nullptr) return;
  if (interstitial) adsManager->ShowInterstitial();
  adsManager->RequestGameOverBanner();
}

// No lock: a second press starts a second fade and a second load.
void FinishedPanel::ButtonClicked(std::string_view scene) {
  // A text that matches no row does nothing. The loop does not stop at a match, so two rows with
  // the same text would start two leaves.
  for (const Destination& destination : Destinations()) {
    if (destination.text == scene) Leave(destination.loadOperation);
  }
}

void FinishedPanel::Leave(std::string_view loadOperation) {
  change_.Leave(fadeToBlack.Get(), audioSource.Get(), loadOperation, kLeaveWait);
}

}  // namespace game
