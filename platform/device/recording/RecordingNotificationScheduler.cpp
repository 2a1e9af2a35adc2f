#include "platform/device/recording/RecordingNotificationScheduler.h"

#include <cstdio>
#include <string>

#include "platform/engine/Log.h"

namespace plat {
namespace {

std::string InHours(std::chrono::duration<double> delay) {
  char hours[32];
  std::snprintf(hours, sizeof hours, "%g", delay.count() / 3600.0);
  return hours;
}

}  // namespace

void RecordingNotificationScheduler::CancelAll() {
  ++cancelAllCount;
  pending.clear();
  if (echo_ == Echo::ToLog) Log("Notifications: all cancelled");
}

void RecordingNotificationScheduler::Schedule(const Notification& notification) {
  pending.push_back(notification);
  if (echo_ == Echo::ToLog) {
    Log("Notifications: in " + InHours(notification.delay) + " h \"" + notification.title + "\": " +
        notification.message);
  }
}

void RecordingNotificationScheduler::ScheduleTest() {
  ++testNotifications;
  if (echo_ == Echo::ToLog) Log("Notifications: test notification");
}

}  // namespace plat
