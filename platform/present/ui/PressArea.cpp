#include "platform/present/ui/PressArea.h"

namespace plat {

bool PressArea::PointerDown(UiSystem& /*ui*/, Vec2 /*at*/) {
  if (pointers_++ == 0 && onPress) onPress();
  return true;
}

void PressArea::PointerUp(UiSystem& /*ui*/, Vec2 /*at*/, bool /*inside*/) {
  if (pointers_ == 0) return;
  if (--pointers_ == 0 && onRelease) onRelease();
}

}  // namespace plat
