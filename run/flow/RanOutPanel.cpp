#include "run/flow/RanOutPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/present/ui/Button.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "run/flow/RanOutSteps.h"
#include "services/ManagerIklan.h"

namespace game {

RanOutPanel::RanOutPanel() {
  DefineOperation("BuyHealth", [this] { BuyHealth(); });
  DefineOperation("RefuseHealthBuy", [this] { RefuseHealthBuy(); });
  DefineOperation("ShowHealthRewardedAds", [this] { ShowHealthRewardedAds(); });
  DefineOperation("RefuseHealthAds", [this] { RefuseHealthAds(); });
  DefineOperation("ResumeGame", [this] { ResumeGame(); });
}

void RanOutPanel::OnStart() { FindAdsManager(); }

void RanOutPanel::FindAdsManager() {
  plat::GameObject* hooks = engine().FindWithTag("AdsManager");
  adsManager = hooks != nullptr ? hooks->GetComponent<ManagerIklan>() : nullptr;
}

void RanOutPanel::DoActive() {
  plat::Log("yuhuuuu -- buy health!");
  plat::Log(gameObject().Tag());
  FindAdsManager();
  plat::GameObject* pauseManager = engine().FindWithTag("PauseManager");
  pauseTheGameObj = pauseManager != nullptr ? pauseManager->GetComponent<PauseTheGame>() : nullptr;
  if (pauseTheGameObj != nullptr) pauseTheGameObj->StopTheGame();
}

void RanOutPanel::ResumeGame() {
  if (pauseTheGameObj != nullptr) pauseTheGameObj->ResumeTheGame();
  gameObject().SetActive(false);
}

// Short of coins, the not-enough-coins panel opens over this one and the run stays stopped.
void RanOutPanel::BuyHealth() {
  if (!RanOutSteps::CanPayRevive(engine())) {
    if (RanOutOfCoin != nullptr) RanOutOfCoin->SetActive(true);
    return;
  }
  gameObject().SetActive(false);
  plat::GameObject* progression = engine().FindWithTag("gprog");
  if (auto* gprog = progression != nullptr ? progression->GetComponent<GameplayProgression>() : nullptr) {
    gprog->GameOver = false;
  }
  RanOutSteps::PayRevive(engine(), reviveSFX);
  ResumeGame();
}

void RanOutPanel::RefuseHealthBuy() {
  RanOutSteps::EndRun(engine(), GameOverPanel);
  ResumeGame();
}

// No provider grants the video, so the control stays unpressable and the run stays stopped until
// the player declines.
void RanOutPanel::ShowHealthRewardedAds() {
  if (adsManager != nullptr) adsManager->WhichRewardedVideo = "freehealth";
  if (FreeYesBtn != nullptr) FreeYesBtn->SetPressable(false);
  if (adsManager != nullptr) adsManager->RequestAndShowRewardedVideo();
}

void RanOutPanel::RefuseHealthAds() { RefuseHealthBuy(); }

}  // namespace game
