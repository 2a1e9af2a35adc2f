#pragma once

#include <optional>

#include "platform/present/Canvas.h"

namespace plat {

class GameObject;
class UiRect;

// One element as the layout pass placed it this frame.
struct UiPlacement {
  GameObject* object = nullptr;
  UiRect* rect = nullptr;
  Rect area;               // reference units, as shown: after its own and its parents' scales
  Vec2 scale{1.0f, 1.0f};  // its own scale times its parents'
  float rotation = 0.0f;   // its own turn, degrees counter-clockwise (not passed to children)
  Color shade{};           // multiplied into every colour it draws (a dimmed control and its content)
  std::optional<Rect> clip;  // reference units: where it may show, inside the elements that clip it
};

}  // namespace plat
