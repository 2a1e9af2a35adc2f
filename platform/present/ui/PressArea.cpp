#include "platform/present/ui/PressArea.h"

namespace plat {

bool PressArea::PointerDown(UiSystem& /*ui*/, Vec2 /*at*/) {
  if (onPress) onPress();
  return true;
}

void PressArea::PointerUp(UiSystem& /*ui*/, Vec2 /*at*/, bool /*inside*/) {
  if (onRelease) onRelease();
}

}  // namespace plat
