#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/Reachability.h"
#include "platform/device/recording/RecordingPing.h"

namespace plat {

// Sends nothing. A test sets how the device is connected and whether pings answer, and reads the
// addresses that would have been pinged. Offline until told otherwise.
class RecordingReachability : public Reachability {
 public:
  NetworkReachability InternetReachability() override { return network; }

  NetworkReachability network = NetworkReachability::NotReachable;
  std::optional<int> answerMs;  // pings made from now on answer after this time; never when empty
  std::vector<std::string> pinged;

 private:
  std::unique_ptr<Ping> Send(const std::string& address) override {
    pinged.push_back(address);
    return std::make_unique<RecordingPing>(answerMs);
  }
};

}  // namespace plat
