#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/device/Ping.h"

namespace plat {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Whether the device has a way to the internet, and pings to an address from the settings.
class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual NetworkReachability InternetReachability() = 0;

  // Sends a ping; none for an empty address (the probe is off: nothing is sent at all) or for an
  // address the backend cannot take.
  std::unique_ptr<Ping> StartPing(std::string_view address);

 private:
  virtual std::unique_ptr<Ping> Send(const std::string& address) = 0;
};

}  // namespace plat
