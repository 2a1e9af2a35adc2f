#pragma once

#include "platform/engine/Component.h"

namespace scenes::kit {

// Keeps a full-screen picture drawn at its own shape: its 1280x720 element is scaled up until it
// covers the whole screen, centred, the overflow cropped (a 4:3 window loses a strip left and
// right, a 21:9 one a strip top and bottom), and it follows every resize.
class CoverScreen : public plat::Component {
 public:
  void OnStart() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace scenes::kit
