#pragma once

#include <functional>

namespace plat {

// The platform's game service: signing the local player in, and its achievements screen.
class GameService {
 public:
  virtual ~GameService() = default;

  // `done` is told whether the player is signed in; it may be called before this returns.
  virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;
  // Shows the service's achievements screen; false when it has none of its own (a desktop, where
  // the game is its own game service and shows its own screen).
  virtual bool ShowAchievements() = 0;
};

}  // namespace plat
