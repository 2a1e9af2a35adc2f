#pragma once

#include "platform/device/GameService.h"
#include "platform/device/recording/Echo.h"

namespace plat {

// No game-service provider: counts the requests; sign-in answers `signInSucceeds` at once.
class RecordingGameService : public GameService {
 public:
  explicit RecordingGameService(Echo echo = Echo::Silent) : echo_(echo) {}

  void Authenticate(std::function<void(bool signedIn)> done) override;
  void ShowAchievements() override;

  bool signInSucceeds = false;
  int signInRequests = 0;
  int achievementScreens = 0;

 private:
  Echo echo_;
};

}  // namespace plat
