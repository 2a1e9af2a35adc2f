#include "run/flow/RanOutPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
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
  adsManager = plat::FindComponentWithTag<ManagerIklan>(engine(), "AdsManager");
}

void RanOutPanel::DoActive() {
  plat::Log("yuhuuuu -- buy health!");
  plat::Log(gameObject().Tag());
  FindAdsManager();
  pauseTheGameObj = plat::FindComponentWithTag<PauseTheGame>(engine(), "PauseManager");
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
  if (auto* gprog = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog")) {
    gprog->GameOver = false;
  }
  RanOutSteps::PayRevive(engine(), reviveSFX);
  ResumeGame();
}

void RanOutPanel::RefuseHealthBuy() {
  RanOutSteps::EndRun(engine(), GameOverPanel.Get());
  ResumeGame();
}

// The yes control goes off for good once the video is asked for. Without a video provider the
// answer is "no video" at once: the hooks' notice shows and the run stays on this panel for the
// player to decline (no revive is granted).
void RanOutPanel::ShowHealthRewardedAds() {
  if (FreeYesBtn != nullptr) FreeYesBtn->SetPressable(false);
  if (adsManager == nullptr) return;
  adsManager->WhichRewardedVideo = "freehealth";
  adsManager->RequestAndShowRewardedVideo();
}

void RanOutPanel::RefuseHealthAds() { RefuseHealthBuy(); }

}  // namespace game
