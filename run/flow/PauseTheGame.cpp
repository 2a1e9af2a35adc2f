#include "run/flow/PauseTheGame.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/SlowDownTime.h"
#include "run/player/HealthbarScript.h"
#include "services/ManagerIklan.h"

namespace game {

PauseTheGame::PauseTheGame() {
  DefineOperation("Pause", [this] { Pause(); });
  DefineOperation("Resume", [this] { Resume(); });
  DefineOperation("StopTheGame", [this] { StopTheGame(); });
  DefineOperation("ResumeTheGame", [this] { ResumeTheGame(); });
  DefineOperation("ForceDestroyBanner", [this] { ForceDestroyBanner(); });
}

void PauseTheGame::OnStart() {
  boxBlur = Camera != nullptr ? Camera->GetComponent<plat::BoxBlurEffect>() : nullptr;
  timeScaleManager = TimeScaleManagerObj != nullptr ? TimeScaleManagerObj->GetComponent<SlowDownTime>() : nullptr;
  adsManager = plat::FindComponentWithTag<ManagerIklan>(engine(), "AdsManager");
}

void PauseTheGame::Pause() {
  if (adsManager != nullptr) adsManager->RequestGameOverBanner();
  // A fresh one-in-two chance of an interstitial at every pause.
  const bool interstitial = engine().random().Range(1, 3) == 1;
  if (interstitial && adsManager != nullptr) adsManager->ShowInterstitial();
  if (PausePanel != nullptr) PausePanel->SetActive(true);
  StopTheGame();
}

void PauseTheGame::Resume() {
  if (PausePanel != nullptr) PausePanel->SetActive(false);
  RunAgain();
  Invoke("ForceDestroyBanner", kBannerHookDelay);
}

void PauseTheGame::StopTheGame() {
  SetPaused(true);
  if (GameplayProgression* progression = Progression()) progression->SaveDistance();
  SetBlur(kBlurIterations, kBlurDownsample);
  if (timeScaleManager != nullptr) timeScaleManager->call = false;
  engine().SetTimeScale(0.0f);
}

void PauseTheGame::ResumeTheGame() {
  RunAgain();
  StartRoutine("reActivateHealth", reActivateHealth());
}

// Real time: the game may be stopped again while the re-arm waits.
plat::Routine PauseTheGame::reActivateHealth() {
  co_await plat::WaitRealSeconds(kHealthReArmDelay);
  auto* health = plat::FindComponentWithTag<HealthbarScript>(engine(), "Healthbar");
  if (health == nullptr) co_return;
  health->RandomizeHealth = engine().random().Range(1, 3);
  health->ranOutHealthCalled = false;
}

// The same steps close the pause panel and the other panels: no pause, no blur, keeper on, speed 1.
void PauseTheGame::RunAgain() {
  SetPaused(false);
  SetBlur(0, 0);
  if (timeScaleManager != nullptr) timeScaleManager->call = true;
  engine().SetTimeScale(1.0f);
}

GameplayProgression* PauseTheGame::Progression() const {
  return plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
}

void PauseTheGame::SetPaused(bool paused) {
  if (GameplayProgression* progression = Progression()) progression->isPause = paused;
}

void PauseTheGame::SetBlur(int iterations, int downsample) {
  if (boxBlur == nullptr) return;
  boxBlur->iterations = iterations;
  boxBlur->downsample = downsample;
  // The blur only ever shows over a stopped game, so the world behind it is blurred once.
  boxBlur->stillWorld = boxBlur->Blurs();
}

}  // namespace game
