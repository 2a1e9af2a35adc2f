#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace plat {
class GameObject;
}

namespace game {

// The reward and advertising hooks of a scene, on the object tagged "AdsManager". No video or
// advertising provider is attached: every request returns at once, nothing is shown and no reward
// is ever granted. Callers still mark the reward they wait for (WhichRewardedVideo, fishUpgrade,
// isAttack, isHealth) and switch off their own control, so that a provider can be attached here
// later without touching them.
class ManagerIklan : public plat::Component {
 public:
  // What a provider would hand to its event handlers.
  struct AdEventArgs {
    std::string message;
  };

  bool fishUpgrade = false;  // a free fish raise is pending
  bool isHealth = false;     // ... for the fish's health
  bool isAttack = false;     // ... for the fish's attack
  plat::GameObject* blackPanel = nullptr;  // the darkening overlay, handed over by the wallet
  std::string WhichRewardedVideo;          // "freecoin", "freeduck" or "freehealth"

  void RequestRewardBasedVideo() {}
  void ShowRewardBasedVideo() {}
  void RequestAndShowRewardedVideo() {}
  void ShowInterstitial() {}
  void RequestGameOverBanner() {}

  // Provider events: each writes its line to the log and does nothing else.
  void HandleAdLoaded(const void* sender, const AdEventArgs& args);
  void HandleAdOpened(const void* sender, const AdEventArgs& args);
  void HandleAdClosed(const void* sender, const AdEventArgs& args);
  void HandleAdLeftApplication(const void* sender, const AdEventArgs& args);
  void HandleInterstitialLoaded(const void* sender, const AdEventArgs& args);
  void HandleInterstitialOpened(const void* sender, const AdEventArgs& args);
  void HandleInterstitialClosed(const void* sender, const AdEventArgs& args);
  void HandleInterstitialLeftApplication(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLoaded(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoOpened(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStarted(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClosed(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplication(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoRewarded(const void* /*sender*/) {}

 private:
  static void Received(std::string_view event);
};

}  // namespace game
