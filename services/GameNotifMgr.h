#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace game {

class NotifSender;

// The reminder manager, on the object tagged "NotifMgr". Each time its scene starts it replaces
// the reminders waiting in the device's scheduler with a fresh set, counted from now: sparse for a
// new player, denser for one with four or more games played. It also decides whether the hall may
// open the rate panel by itself: only for a player with four or more games who has not rated yet.
// Exactly three games played is left alone: the earlier reminders stay and the rate panel waits.
class GameNotifMgr : public plat::Component {
 public:
  static constexpr int kRegularPlayerGames = 4;

  bool testing = false;              // set in the scene: also send the scheduler's test notification
  plat::Ref<NotifSender> notifObj;   // found at start on the object tagged "NotifMgr"
  bool openRateWindow = false;       // set at start, read by the hall at its start

  void OnStart() override;
};

}  // namespace game
