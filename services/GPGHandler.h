#pragma once

#include "platform/engine/Component.h"

namespace game {

// Signs the player in to the platform's game service and opens its achievements screen (where the
// game is its own service, the scene's achievements panel). The hall signs in at each start. One
// live copy for the whole app run: the first copy becomes `Instance` and survives scene changes; a
// copy that a later scene brings removes its own object, so controls reach it through `Instance`.
class GPGHandler : public plat::Component {
 public:
  // The live copy; null until the first copy is made and again once it is gone.
  static GPGHandler* Instance;

  bool mWaitingForAuth = false;  // kept for a provider that reports sign-in later; unused here

  GPGHandler();

  void OnCreate() override;
  void OnDestroy() override;

  void SignIn();
  void ShowAchievementsUI();
};

}  // namespace game
