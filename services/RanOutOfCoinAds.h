#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Button;
}

namespace game {

class ManagerIklan;

// The free-coin control of the hall's free-coins panel and of the shop's ran-out panels: it asks
// the hooks for a rewarded video and switches itself off for the life of its scene. This build has
// no video provider, so the answer is "no video" at once: the hooks show their notice and no coins
// or ducks are added; a provider's reward would come once, for the one press.
class RanOutOfCoinAds : public plat::Component {
 public:
  plat::Ref<ManagerIklan> adsManager;    // found at start on the object tagged "AdsManager"
  plat::Ref<plat::Button> freeCoinAds;   // set in the scene
  bool isFreeCoinHall = false;           // set in the scene: true in the hall's free-coins panel

  RanOutOfCoinAds();
  void OnStart() override;

  void getFreeCoin();
  void getFreeDucks();

 private:
  void AskForVideo(const char* reward);
};

}  // namespace game
