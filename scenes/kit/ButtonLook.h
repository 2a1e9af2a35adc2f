#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace scenes::kit {

// Shows a button that cannot be pressed in the grey "_off" art of its shape instead of a darkened
// copy of its colour, so that ready and not ready read apart at a glance (a dimmed green play
// control looked ready but dirty). The face goes back to its own art as soon as it may be pressed,
// with a short pop (on real time, so also over a stopped game) that says "ready now".
class ButtonLook : public plat::Component {
 public:
  // `picture` is the face's baked path, e.g. "art/ui/button_wide_green".
  explicit ButtonLook(std::string picture);

  // The grey art of a button face; green faces share the orange ones' grey.
  static std::string OffPicture(const std::string& picture);

  void OnUpdate() override;

 private:
  void Pop(bool pressable);

  std::string ready_;
  std::string off_;
  bool wasPressable_ = true;
  double popLeft_ = 0.0;  // real seconds of the running pop
  plat::Vec2 restScale_{1.0f, 1.0f};
};

}  // namespace scenes::kit
