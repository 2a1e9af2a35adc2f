/*
 * Answers sign-in inside Authenticate() itself, so the callback, if there is one, runs before the
 * call returns; requests for sign-in and for the achievements screen are counted.
 */
#include "platform/device/recording/RecordingGameService.h"


namespace plat {

void RecordingGameService::Authenticate(std::function<void(bool signedIn)> done) {
  ++signInRequests;
  EchoLine(echo_, signInSucceeds ? "Game service (the game itself): the local player is signed in"
                                 : "Game service (the game itself): nobody signed in");
  if (done) done(signInSucceeds);
}

bool RecordingGameService::ShowAchievements() {
  ++achievementScreens;
  return false;
}

}  // namespace plat
