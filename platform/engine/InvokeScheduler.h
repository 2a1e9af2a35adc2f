#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"

namespace plat {

class Component;

// Delayed calls of a component's named operations, on game time.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}

  void Schedule(Component& owner, std::string name, double delay, double period, bool repeating);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view name) const;

  // Runs every call that is due, earliest first; calls scheduled during this pass wait for the next frame.
  void RunDue();

 private:
  struct Entry {
    Component* owner;
    std::string name;
    double due;
    double period;
    bool repeating;
    std::uint64_t order;          // ties run in the order they were asked for
    std::uint64_t scheduledFrame;
    bool cancelled = false;
  };

  Entry* NextDue(int& guard);

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace plat
