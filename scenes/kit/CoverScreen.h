#pragma once

#include "platform/engine/Component.h"

namespace scenes::kit {

// Keeps a full-screen picture drawn at its own shape: its 1280x720 element is scaled up until it
// covers the whole screen about the element's pivot, the overflow cropped (a picture centred on
// the screen's bottom edge loses a strip left and right on a 4:3 window and a strip at the top on a
// 21:9 one), and it follows every resize.
class CoverScreen : public plat::Component {
 public:
  void OnStart() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace scenes::kit
