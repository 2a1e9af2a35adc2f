#pragma once

namespace plat {
class GameObject;
}

namespace game {

// What the wallet asks of the scene's reward and advertising hooks (ManagerIklan, on the object
// tagged "AdsManager"): a rewarded video made ready, and the darkening overlay the hooks show their
// panels over. The wallet knows the hooks only by this, so core/ needs nothing of services/.
class WalletAds {
 public:
  virtual ~WalletAds() = default;
  virtual void RequestRewardBasedVideo() = 0;
  virtual void TakeOverlay(plat::GameObject* overlay) = 0;

 protected:
  WalletAds() = default;
  WalletAds(const WalletAds&) = default;
  WalletAds& operator=(const WalletAds&) = default;
};

}  // namespace game
