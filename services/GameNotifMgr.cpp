/*
 * Chooses one of two reminder plans from the number of games played and puts it in the device's
 * scheduler through the NotifSender. OnStart finds the sender first, since Replace schedules
 * through it. The saved count then selects the plan, and the same branch that picks the regular
 * plan settles whether the rate panel may open.
 */
#include "services/GameNotifMgr.h"

#include <span>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "services/NotifSender.h"

namespace game {
namespace {

enum class Reminder { FreeCoin, MissingYou };

struct Planned {
  Reminder reminder;
  double hours;  // from the moment of scheduling
};

constexpr Planned kNewPlayerPlan[] = {{Reminder::FreeCoin, 5.0},   {Reminder::MissingYou, 12.0},
                                      {Reminder::FreeCoin, 24.0},  {Reminder::MissingYou, 36.0},
                                      {Reminder::FreeCoin, 48.0}};

constexpr Planned kRegularPlayerPlan[] = {{Reminder::FreeCoin, 3.0},    {Reminder::FreeCoin, 6.0},
                                          {Reminder::MissingYou, 12.0}, {Reminder::MissingYou, 24.0},
                                          {Reminder::FreeCoin, 36.0},   {Reminder::MissingYou, 48.0},
                                          {Reminder::MissingYou, 60.0}, {Reminder::FreeCoin, 72.0}};

// The games-played count at which the plans change hands: below it a new player's plan, above it
// the regular one; at exactly this count the earlier reminders are kept.
constexpr int kKeepEarlierPlanAt = GameNotifMgr::kRegularPlayerGames - 1;

// Clears the scheduler before adding, so repeated starts do not pile up reminders. Without a
// sender the old reminders are still gone and none take their place.
void Replace(plat::NotificationScheduler& scheduler, NotifSender* sender, std::span<const Planned> plan) {
  scheduler.CancelAll();
  if (sender == nullptr) return;
  for (const Planned& next : plan) {
    if (next.reminder == Reminder::FreeCoin) {
      sender->FreeCoinNotifHour(next.hours);
    } else {
      sender->WeMissYouNotifHour(next.hours);
    }
  }
}

}  // namespace

void GameNotifMgr::OnStart() {
  notifObj = plat::FindComponentWithTag<NotifSender>(engine(), "NotifMgr");
  openRateWindow = false;

  plat::NotificationScheduler& scheduler = engine().System<plat::Device>().notifications();
  if (testing) scheduler.ScheduleTest();

  // The global manager and its loaded data must exist before this component starts; neither
  // pointer is checked.
  const ::SaveData& saved = *GlobalManager::Instance->DATA->SaveData();
  // With the limit at 4, counts 0 to 2 take the new player's plan, 3 enters neither branch, and 4
  // or more take the regular one.
  if (saved.gamePlayed < kKeepEarlierPlanAt) {
    Replace(scheduler, notifObj.Get(), kNewPlayerPlan);
  } else if (saved.gamePlayed >= kRegularPlayerGames) {
    Replace(scheduler, notifObj.Get(), kRegularPlayerPlan);
    openRateWindow = !saved.isGameRated;
  }
}

}  // namespace game
