#include "services/ManagerIklan.h"

#include <string>

#include "platform/engine/Log.h"

namespace game {

void ManagerIklan::Received(std::string_view event) { plat::Log(std::string(event) + " event received"); }

void ManagerIklan::HandleAdLoaded(const void*, const AdEventArgs&) { Received("HandleAdLoaded"); }
void ManagerIklan::HandleAdOpened(const void*, const AdEventArgs&) { Received("HandleAdOpened"); }
void ManagerIklan::HandleAdClosed(const void*, const AdEventArgs&) { Received("HandleAdClosed"); }
void ManagerIklan::HandleAdLeftApplication(const void*, const AdEventArgs&) { Received("HandleAdLeftApplication"); }
void ManagerIklan::HandleInterstitialLoaded(const void*, const AdEventArgs&) { Received("HandleInterstitialLoaded"); }
void ManagerIklan::HandleInterstitialOpened(const void*, const AdEventArgs&) { Received("HandleInterstitialOpened"); }
void ManagerIklan::HandleInterstitialClosed(const void*, const AdEventArgs&) { Received("HandleInterstitialClosed"); }
void ManagerIklan::HandleInterstitialLeftApplication(const void*, const AdEventArgs&) { Received("HandleInterstitialLeftApplication"); }
void ManagerIklan::HandleRewardBasedVideoLoaded(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoLoaded"); }
void ManagerIklan::HandleRewardBasedVideoOpened(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoOpened"); }
void ManagerIklan::HandleRewardBasedVideoStarted(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoStarted"); }
void ManagerIklan::HandleRewardBasedVideoClosed(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoClosed"); }
void ManagerIklan::HandleRewardBasedVideoLeftApplication(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoLeftApplication"); }

}  // namespace game
