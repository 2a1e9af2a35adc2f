#pragma once

#include "platform/device/GameService.h"
#include "platform/device/recording/Echo.h"

namespace plat {

// No game-service provider: the game is its own game service. Sign-in answers `signInSucceeds` at
// once (a window run signs the local player in), the achievements screen is the game's own; the
// requests are counted.
class RecordingGameService : public GameService {
 public:
  explicit RecordingGameService(Echo echo = Echo::Silent, bool localPlayerSignsIn = false)
      : signInSucceeds(localPlayerSignsIn), echo_(echo) {}

  void Authenticate(std::function<void(bool signedIn)> done) override;
  bool ShowAchievements() override;

  bool signInSucceeds = false;
  int signInRequests = 0;
  int achievementScreens = 0;

 private:
  Echo echo_;
};

}  // namespace plat
