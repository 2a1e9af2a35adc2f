#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"

namespace plat {

class Component;

// Owns every running routine. A routine belongs to a component and ends with it.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait, then keeps it until it ends or is stopped.
  void Start(Component& owner, std::string name, Routine routine);

  // Stops every routine of `owner` with this name where it stands.
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;

  // Resumes routines whose frame, game-time, real-time or condition wait is over.
  void ResumeDue();
  // Resumes routines waiting for the end of the frame.
  void ResumeEndOfFrame();

 private:
  struct Entry {
    Component* owner;
    std::string name;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };

  bool IsDue(const Entry& entry) const;
  void Resume(Entry& entry);
  void Sweep();
  template <class Pick>
  void ResumeWhere(Pick pick);

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int busy_ = 0;  // resumes and passes in progress: entries are swept only when none is
};

}  // namespace plat
