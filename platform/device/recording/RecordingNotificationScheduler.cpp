/*
 * Keeps scheduled notifications in a list that cancelling empties, counts cancellations and test
 * requests, and passes a line of text about each call to the echo.
 */
#include "platform/device/recording/RecordingNotificationScheduler.h"

#include <cstdio>
#include <string>


namespace plat {
namespace {

// %g drops trailing zeros: 5400 s becomes "1.5" and 86400 s becomes "24".
std::string InHours(std::chrono::duration<double> delay) {
  char hours[32];
  std::snprintf(hours, sizeof hours, "%g", delay.count() / 3600.0);
  return hours;
}

}  // namespace

void RecordingNotificationScheduler::CancelAll() {
  ++cancelAllCount;
  pending.clear();
  EchoLine(echo_, "Notifications: all cancelled");
}

void RecordingNotificationScheduler::Schedule(const Notification& notification) {
  pending.push_back(notification);
  // Leaves before the text is put together when nothing would be echoed.
  if (echo_ == Echo::Silent) return;
  EchoLine(echo_, "Notifications: in " + InHours(notification.delay) + " h \"" + notification.title + "\": " +
                      notification.message);
}

void RecordingNotificationScheduler::ScheduleTest() {
  ++testNotifications;
  EchoLine(echo_, "Notifications: test notification");
}

}  // namespace plat
