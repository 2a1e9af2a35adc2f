/*
 * Passes a press on a free-coin or free-duck control to the ManagerIklan found at start, then
 * disables the button.
 */
#include "services/RanOutOfCoinAds.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/ui/Button.h"
#include "services/ManagerIklan.h"

namespace game {

RanOutOfCoinAds::RanOutOfCoinAds() {
  DefineOperation("getFreeCoin", [this] { getFreeCoin(); });
  DefineOperation("getFreeDucks", [this] { getFreeDucks(); });
}

void RanOutOfCoinAds::OnStart() {
  adsManager = plat::FindComponentWithTag<ManagerIklan>(engine(), "AdsManager");
}

void RanOutOfCoinAds::getFreeCoin() { AskForVideo("freecoin"); }

void RanOutOfCoinAds::getFreeDucks() { AskForVideo("freeduck"); }

void RanOutOfCoinAds::AskForVideo(const char* reward) {
  if (adsManager != nullptr) {
    // The reward is named before the request, because the request may be answered before it
    // returns.
    adsManager->WhichRewardedVideo = reward;
    adsManager->RequestAndShowRewardedVideo();
  }
  // Runs even when no hooks were found, so the press still uses up the button.
  if (freeCoinAds != nullptr) freeCoinAds->SetPressable(false);
}

}  // namespace game
