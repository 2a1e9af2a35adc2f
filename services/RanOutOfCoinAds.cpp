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

// The control is off while the video is asked for, and pressable again once the answer is that
// there is none (at once, in a build without a video provider).
void RanOutOfCoinAds::AskForVideo(const char* reward) {
  if (freeCoinAds != nullptr) freeCoinAds->SetPressable(false);
  if (adsManager == nullptr) return;
  adsManager->WhichRewardedVideo = reward;
  adsManager->RequestAndShowRewardedVideo([control = freeCoinAds] {
    if (control != nullptr) control->SetPressable(true);
  });
}

}  // namespace game
