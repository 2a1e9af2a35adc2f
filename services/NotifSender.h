#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/present/Canvas.h"

namespace game {

// Sends the two reminders to the device's notification scheduler, each after a number of hours
// from now: "your free coin is ready" and "<a name> is missing you". It sits on the object tagged
// "NotifMgr" beside the reminder manager, which decides when to send what.
class NotifSender : public plat::Component {
 public:
  static constexpr std::string_view kFreeCoinTitle = "Your free coin is ready";
  static constexpr std::string_view kFreeCoinMessage = "Open the game and get it Now!";
  static constexpr std::string_view kMissingYouEnding = " is Missing You!";
  static constexpr std::string_view kMissingYouMessage = "Open the game and play it now!";
  static constexpr plat::Color kIconColor{1.0f, 0.3f, 0.15f, 1.0f};
  static constexpr int kNamesDrawnFrom = 5;  // the missing-you title names one of the first five

  std::vector<std::string> names;  // set in the scene, at least five
  std::string notifTitle;          // the title of the last missing-you reminder

  void FreeCoinNotifHour(double hours);
  void WeMissYouNotifHour(double hours);

 private:
  void Send(std::string title, std::string_view message, double hours);
};

}  // namespace game
