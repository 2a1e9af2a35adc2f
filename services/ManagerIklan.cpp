/*
 * Answers requests for a rewarded video and logs the events of a provider. Both request methods
 * end in AnswerNoVideo, which updates the state and the screen before it calls the caller back,
 * all within the request itself. The ready flag links the two halves: the loaded event raises it
 * and the next request lowers it.
 */
#include "services/ManagerIklan.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/present/anim/Animator.h"

namespace game {

// The view is copied into a string first because a string_view cannot be joined to a literal with
// +. The log line reads, for example, "HandleAdLoaded event received".
void ManagerIklan::Received(std::string_view event) { plat::Log(std::string(event) + " event received"); }

// With no provider attached, no video can come: the notice says so and the caller is told at once.
// (A provider would show its video here and answer through its events instead.)
void ManagerIklan::ShowRewardBasedVideo(const std::function<void()>& noVideo) { AnswerNoVideo(noVideo); }

void ManagerIklan::RequestAndShowRewardedVideo(const std::function<void()>& noVideo) { AnswerNoVideo(noVideo); }

void ManagerIklan::AnswerNoVideo(const std::function<void()>& noVideo) {
  // Lowered before the callback runs, so a caller that checks the flag from inside `noVideo`
  // already sees false.
  rewardedVideoReady = false;
  // The notice and its animator are both optional: without them the caller still gets its answer.
  if (noVideoNotice != nullptr) {
    noVideoNotice->SetActive(true);
    // Shown again while it shows: it starts over.
    if (auto* animator = noVideoNotice->GetComponent<plat::Animator>()) animator->Play(kNoticeState);
  }
  // The callers' default argument is an empty function, and calling one throws
  // std::bad_function_call, hence the test.
  if (noVideo) noVideo();
}

// These handlers ignore the sender and the arguments, so a null sender is fine and the message in
// the arguments does not reach the log.
void ManagerIklan::HandleAdLoaded(const void*, const AdEventArgs&) { Received("HandleAdLoaded"); }
void ManagerIklan::HandleAdOpened(const void*, const AdEventArgs&) { Received("HandleAdOpened"); }
void ManagerIklan::HandleAdClosed(const void*, const AdEventArgs&) { Received("HandleAdClosed"); }
void ManagerIklan::HandleAdLeftApplication(const void*, const AdEventArgs&) { Received("HandleAdLeftApplication"); }
void ManagerIklan::HandleInterstitialLoaded(const void*, const AdEventArgs&) { Received("HandleInterstitialLoaded"); }
void ManagerIklan::HandleInterstitialOpened(const void*, const AdEventArgs&) { Received("HandleInterstitialOpened"); }
void ManagerIklan::HandleInterstitialClosed(const void*, const AdEventArgs&) { Received("HandleInterstitialClosed"); }
void ManagerIklan::HandleInterstitialLeftApplication(const void*, const AdEventArgs&) { Received("HandleInterstitialLeftApplication"); }
void ManagerIklan::HandleRewardBasedVideoLoaded(const void*, const AdEventArgs&) {
  Received("HandleRewardBasedVideoLoaded");
  rewardedVideoReady = true;
}
void ManagerIklan::HandleRewardBasedVideoOpened(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoOpened"); }
void ManagerIklan::HandleRewardBasedVideoStarted(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoStarted"); }
void ManagerIklan::HandleRewardBasedVideoClosed(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoClosed"); }
void ManagerIklan::HandleRewardBasedVideoLeftApplication(const void*, const AdEventArgs&) { Received("HandleRewardBasedVideoLeftApplication"); }

}  // namespace game
