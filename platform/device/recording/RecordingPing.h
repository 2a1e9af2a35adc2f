#pragma once

#include <optional>

#include "platform/device/Ping.h"

namespace plat {

// A ping that answers at once after the given time, or never.
class RecordingPing : public Ping {
 public:
  explicit RecordingPing(std::optional<int> answerMs) : answerMs_(answerMs) {}

  bool IsDone() override { return answerMs_.has_value(); }
  bool HasFailed() override { return false; }
  int Time() override { return answerMs_.value_or(-1); }

 private:
  std::optional<int> answerMs_;
};

}  // namespace plat
