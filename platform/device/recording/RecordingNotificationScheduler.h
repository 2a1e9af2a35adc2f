#pragma once

#include <vector>

#include "platform/device/NotificationScheduler.h"
#include "platform/device/recording/Echo.h"

namespace plat {

// Shows nothing; holds what a phone's scheduler would hold: cancelling all empties `pending`.
class RecordingNotificationScheduler : public NotificationScheduler {
 public:
  explicit RecordingNotificationScheduler(Echo echo = Echo::Silent) : echo_(echo) {}

  void CancelAll() override;
  void Schedule(const Notification& notification) override;
  void ScheduleTest() override;

  std::vector<Notification> pending;  // in the order they were scheduled
  int cancelAllCount = 0;
  int testNotifications = 0;

 private:
  Echo echo_;
};

}  // namespace plat
