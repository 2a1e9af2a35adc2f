#pragma once

#include <vector>

#include "platform/present/ui/UiPlacement.h"
#include "platform/present/ui/UiScreen.h"

namespace plat {

class UiRect;

// The layout pass: places every shown element of a set on a screen, in drawing order.
class UiLayout {
 public:
  static std::vector<UiPlacement> Place(const std::vector<UiRect*>& elements, const UiScreen& screen);
  // The rectangle `rect` asks for inside `parent`, before any scaling (see UiRect); `touchScreen`:
  // as it lies on a small touch screen.
  static Rect Arrange(const UiRect& rect, const Rect& parent, bool touchScreen = false);
};

}  // namespace plat
