#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/present/Canvas.h"

namespace plat {

// The small icons the scheduler knows by name.
inline constexpr std::string_view kBellIcon = "bell";

// One local notification, shown by the device after its delay even when the game is not running.
struct Notification {
  std::string title;
  std::string message;
  std::chrono::duration<double> delay{};  // from the moment it is scheduled
  std::string smallIcon{kBellIcon};
  Color smallIconColor{};
  bool sound = true;
  bool vibration = true;
  bool light = true;
};

// The device's scheduler of local notifications; what it holds outlives the game.
class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;

  virtual void CancelAll() = 0;
  virtual void Schedule(const Notification& notification) = 0;
  // The scheduler's own test notification, to check that notifications arrive at all.
  virtual void ScheduleTest() = 0;
};

}  // namespace plat
