/*
 * Keeps one entry per switched-off control, which Lock adds or extends and Release erases as it
 * switches the control back on.
 */
#include "meta/ControlLocks.h"

#include <algorithm>

#include "platform/present/ui/Button.h"

namespace game {

void ControlLocks::Lock(plat::Button& control, double endsAt) {
  control.SetPressable(false);
  const auto held = std::ranges::find(locks_, &control, &Entry::control);
  if (held == locks_.end()) {
    locks_.push_back({&control, endsAt});
  } else {
    held->endsAt = std::max(held->endsAt, endsAt);
  }
}

bool ControlLocks::Release(double now) {
  return std::erase_if(locks_, [now](const Entry& lock) {
           // The end itself counts as over: a lock until 5.0 is released at now = 5.0.
           if (now < lock.endsAt) return false;
           if (plat::Button* control = lock.control.Get()) control->SetPressable(true);  // one gone is dropped
           return true;
         }) > 0;
}

}  // namespace game
