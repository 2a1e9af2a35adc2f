#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/WalletAds.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The reward and advertising hooks of a scene, on the object tagged "AdsManager": the seam where a
// phone build plugs in its video and advertising provider. This build has none. Advertisements
// show nothing, and every request for a rewarded video is answered at once as "no video": a short
// notice says so on screen and the caller's `noVideo` runs before the request returns, so that
// nothing (a stat, a panel, a run) is left waiting. Callers whose control the rules switch off
// for good once pressed (free coins and ducks, the free revive) pass no `noVideo`.
// Callers still mark the reward they wait for (WhichRewardedVideo, fishUpgrade, isAttack,
// isHealth), so a provider can be attached here later without touching them; its rewards reach
// the game through the operations the callers already wait on (the fish tab's free-raise grants).
//
// A provider tells the hooks that a video is ready through HandleRewardBasedVideoLoaded; while
// none is ready, an offer that only a video can pay for (the fish tab's free raise) is not made.
class ManagerIklan : public plat::Component, public WalletAds {
 public:
  // What a provider would hand to its event handlers.
  struct AdEventArgs {
    std::string message;
  };

  bool fishUpgrade = false;  // a free fish raise is pending
  bool isHealth = false;     // ... for the fish's health
  bool isAttack = false;     // ... for the fish's attack
  plat::ObjectRef blackPanel;  // the darkening overlay, handed over by the wallet
  std::string WhichRewardedVideo;          // "freecoin", "freeduck" or "freehealth"

  static constexpr std::string_view kNoticeState = "shown";  // the notice's animation each time it shows

  plat::ObjectRef noVideoNotice;  // set in the scene: "no video right now", shown a moment
  bool rewardedVideoReady = false;            // a provider has a video to show

  void RequestRewardBasedVideo() override {}
  void TakeOverlay(plat::GameObject* overlay) override { blackPanel = overlay; }
  // Both answer "no video" at once in this build: the notice shows and `noVideo` runs.
  void ShowRewardBasedVideo(const std::function<void()>& noVideo = {});
  void RequestAndShowRewardedVideo(const std::function<void()>& noVideo = {});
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
  // Also marks a video ready (rewardedVideoReady).
  void HandleRewardBasedVideoLoaded(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoOpened(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStarted(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClosed(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplication(const void* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoRewarded(const void* /*sender*/) {}

 private:
  static void Received(std::string_view event);
  void AnswerNoVideo(const std::function<void()>& noVideo);
};

}  // namespace game
