#include "services/NotifSender.h"

#include <algorithm>
#include <chrono>

#include "platform/device/Device.h"
#include "platform/device/NotificationScheduler.h"
#include "platform/engine/Engine.h"

namespace game {

void NotifSender::FreeCoinNotifHour(double hours) { Send(std::string(kFreeCoinTitle), kFreeCoinMessage, hours); }

// A scene with fewer names than five draws from those it has; one with none has nobody to miss
// the player, so nothing is sent.
void NotifSender::WeMissYouNotifHour(double hours) {
  const int drawnFrom = std::min(kNamesDrawnFrom, static_cast<int>(names.size()));
  if (drawnFrom == 0) return;
  const int pick = engine().random().Range(0, drawnFrom);
  notifTitle = names[static_cast<std::size_t>(pick)] + std::string(kMissingYouEnding);
  Send(notifTitle, kMissingYouMessage, hours);
}

void NotifSender::Send(std::string title, std::string_view message, double hours) {
  plat::Notification reminder;
  reminder.title = std::move(title);
  reminder.message = std::string(message);
  reminder.delay = std::chrono::duration<double, std::ratio<3600>>(hours);
  reminder.smallIcon = std::string(plat::kBellIcon);
  reminder.smallIconColor = kIconColor;
  reminder.sound = true;
  reminder.vibration = true;
  reminder.light = true;
  engine().System<plat::Device>().notifications().Schedule(reminder);
}

}  // namespace game
