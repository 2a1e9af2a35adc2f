#pragma once

#include "platform/engine/Component.h"
#include "platform/present/Canvas.h"
#include "platform/present/ui/UiPlacement.h"

namespace plat {

// Something an element draws (a picture, a text). Disabled graphics are not drawn.
class UiGraphic : public Component {
 public:
  // `pixelsPerUnit` turns the placement's reference units into the canvas's pixels.
  virtual void Draw(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) = 0;
  // True when a press on the element stops here even without a control (a panel's background).
  virtual bool CatchesPresses() const { return false; }
};

}  // namespace plat
