#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace scenes::kit {

// Shows a button that cannot be pressed in the grey "_off" art of its shape instead of a darkened
// copy of its colour, so that ready and not ready read apart at a glance (a dimmed green play
// control looked ready but dirty). The face goes back to its own art as soon as it may be pressed,
// with a short pop (on real time, so also over a stopped game) that says "ready now". A control
// whose press can do nothing for a reason of the game's own (a gun slot with no charge, or switched
// off in its burst) says so through `ready`, and looks grey as well until it is.
// While a press is held down on it, the face shows its "_down" art, pushed onto its lip, and the
// caption and icon sink with it.
class ButtonLook : public plat::Component {
 public:
  // `picture` is the face's baked path, e.g. "art/ui/button_wide_green".
  explicit ButtonLook(std::string picture);

  // The grey art of a button face; green faces share the orange ones' grey.
  static std::string OffPicture(const std::string& picture);
  // The pushed-down art of a button face: each face has its own.
  static std::string DownPicture(const std::string& picture);

  void OnUpdate() override;

  // Besides being pressable, what the control needs to look ready; none: nothing more.
  std::function<bool()> ready;

 private:
  void Pop(bool pressable);
  void SinkCaption(bool down);

  std::string ready_;
  std::string off_;
  std::string down_;
  float sinkShare_;     // how far the face drops when pushed, as a share of its height
  float sunk_ = 0.0f;   // canvas units the caption and icon are lowered by now
  bool wasPressable_ = true;
  double popLeft_ = 0.0;  // real seconds of the running pop
  plat::Vec2 restScale_{1.0f, 1.0f};
};

}  // namespace scenes::kit
