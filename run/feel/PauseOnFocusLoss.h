#pragma once

#include "platform/engine/Component.h"

namespace game {

// A run that loses the window's focus (another window is chosen, the window is minimised, the phone
// goes to the background) opens the pause panel through the run's own pause on the object tagged
// "PauseManager", so the player comes back to a stopped run and nothing is lost. A run already
// stopped (the pause, the tutorial, a ran-out or finish panel) or over is left as it is; regaining
// the focus does nothing, the player resumes with the pause panel's own control.
class PauseOnFocusLoss : public plat::Component {
 public:
  void OnFocusChanged(bool hasFocus) override;

 private:
  bool RunIsGoing() const;
};

}  // namespace game
