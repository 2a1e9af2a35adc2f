#pragma once

#include "platform/engine/ObjectRef.h"

#include <vector>

namespace plat {
class Button;
}  // namespace plat

namespace game {

// Controls switched off for a while after a press (a paid raise rests a second), each given back
// when its time is over. The owner lifts them from its frame step against real time rather than
// with waiting routines: a routine ends for good when its panel is hidden, which would leave a
// control locked.
class ControlLocks {
 public:
  // Switches `control` off until `endsAt` (real time); locking it again keeps the later end.
  void Lock(plat::Button& control, double endsAt);
  // Gives back every control whose lock is over at `now`; true when any was given back.
  bool Release(double now);

 private:
  struct Entry {
    plat::Ref<plat::Button> control;
    double endsAt;
  };
  std::vector<Entry> locks_;
};

}  // namespace game
