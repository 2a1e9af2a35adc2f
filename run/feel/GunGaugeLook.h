#pragma once

#include "platform/engine/Component.h"

namespace game {

// A full gun gauge holds no charge yet: the next fish eaten turns it into one. While the gauge is
// full its fill glows in and out (on real time, so also over a stopped game), so that a full gauge
// beside a charge count of 0 reads as "one more fish", not as a charge. It sits on the fill image.
class GunGaugeLook : public plat::Component {
 public:
  void OnUpdate() override;
};

}  // namespace game
