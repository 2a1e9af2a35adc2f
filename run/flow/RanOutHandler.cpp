#include "run/flow/RanOutHandler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "run/flow/RanOutPanel.h"
#include "run/flow/RanOutSteps.h"
#include "services/ManagerIklan.h"

namespace game {

RanOutHandler::RanOutHandler() {
  DefineOperation("ShowHealthRewardedAds", [this] { ShowHealthRewardedAds(); });
  DefineOperation("BuyHealth", [this] { BuyHealth(); });
  DefineOperation("RefuseHealthBuy", [this] { RefuseHealthBuy(); });
  DefineOperation("RefuseHealthAds", [this] { RefuseHealthAds(); });
}

// The buy panel is found hidden or shown and only hidden here: resuming a run that was never
// stopped would also start a health re-arm with a fresh draw of the panel to come.
void RanOutHandler::OnStart() {
  adsManager = plat::FindComponentWithTag<ManagerIklan>(engine(), "AdsManager");
  plat::GameObject* buyPanel = engine().FindWithTag("RanOutPanelBuy", true);
  ranoutBuy = buyPanel != nullptr ? buyPanel->GetComponent<RanOutPanel>() : nullptr;
  if (buyPanel != nullptr) buyPanel->SetActive(false);
}

void RanOutHandler::ShowHealthRewardedAds() {
  if (adsManager == nullptr) return;
  adsManager->WhichRewardedVideo = "freehealth";
  adsManager->ShowRewardBasedVideo();
}

void RanOutHandler::BuyHealth() {
  if (ranoutBuy == nullptr) return;
  if (!RanOutSteps::CanPayRevive(engine())) {
    if (ranoutBuy->RanOutOfCoin != nullptr) ranoutBuy->RanOutOfCoin->SetActive(true);
    return;
  }
  RanOutSteps::PayRevive(engine(), ranoutBuy->reviveSFX);
  ranoutBuy->ResumeGame();
}

void RanOutHandler::RefuseHealthBuy() { EndRunBehind("RanOutPanelBuy"); }

void RanOutHandler::RefuseHealthAds() { EndRunBehind("RanOutPanelFree"); }

void RanOutHandler::EndRunBehind(const char* panelTag) {
  RanOutSteps::EndRun(engine(), GameOverPanel.Get());
  if (auto* ranOut = plat::FindComponentWithTag<RanOutPanel>(engine(), panelTag)) ranOut->ResumeGame();
}

}  // namespace game
