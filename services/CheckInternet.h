#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace plat {
class Ping;
}

namespace game {

// Finds out once, at scene start, whether the internet can be reached: offline devices are settled
// at once; otherwise a ping goes to the probe address from the settings and counts as an answer
// only within `waitingTime` seconds of game time. The shipped settings leave the address empty,
// which turns the probe off: nothing is sent and the internet counts as not reachable.
class CheckInternet : public plat::Component {
 public:
  bool internetConnectBool = false;  // true when the internet answered
  std::unique_ptr<plat::Ping> ping;  // the probe in flight, or none
  double pingStartTime = 0.0;        // game time when the probe was sent
  std::string pingAddress;           // taken from the settings at start
  double waitingTime = 5.0;          // seconds of game time to wait for an answer

  CheckInternet();
  ~CheckInternet() override;

  void OnStart() override;
  void OnUpdate() override;

  void InternetAvailable();
  void InternetIsNotAvailable();
};

}  // namespace game
