#pragma once

#include "platform/device/Reachability.h"

namespace plat {

// Desktop reachability: a network counts as reachable when an interface other than loopback is up
// with an address (read from the system, nothing is sent). Pings go to "IPv4:port" or
// "[IPv6]:port" as TCP connection attempts; only numeric addresses are taken, so a ping never
// waits on or sends a name lookup.
class TcpReachability : public Reachability {
 public:
  NetworkReachability InternetReachability() override;

 private:
  std::unique_ptr<Ping> Send(const std::string& address) override;
};

}  // namespace plat
