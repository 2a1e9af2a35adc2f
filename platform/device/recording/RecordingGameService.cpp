#include "platform/device/recording/RecordingGameService.h"

#include "platform/engine/Log.h"

namespace plat {

void RecordingGameService::Authenticate(std::function<void(bool signedIn)> done) {
  ++signInRequests;
  if (echo_ == Echo::ToLog) Log("Game service (none on this device): sign-in not available");
  if (done) done(signInSucceeds);
}

void RecordingGameService::ShowAchievements() {
  ++achievementScreens;
  if (echo_ == Echo::ToLog) Log("Game service (none on this device): no achievements screen");
}

}  // namespace plat
