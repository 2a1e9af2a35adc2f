#include "platform/device/recording/RecordingGameService.h"


namespace plat {

void RecordingGameService::Authenticate(std::function<void(bool signedIn)> done) {
  ++signInRequests;
  EchoLine(echo_, "Game service (none on this device): sign-in not available");
  if (done) done(signInSucceeds);
}

void RecordingGameService::ShowAchievements() {
  ++achievementScreens;
  EchoLine(echo_, "Game service (none on this device): no achievements screen");
}

}  // namespace plat
