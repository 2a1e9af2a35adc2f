#pragma once

#include "platform/engine/Vec.h"

namespace plat {

// Where an element hangs in its parent's rectangle (the screen for a top element), as shares of
// that rectangle with y downward: {0, 0} is the top-left corner, {1, 1} the bottom-right.
// A point anchor (min == max) keeps the element at its size; a spread anchor stretches it.
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
  static constexpr Anchor TopLeft() { return At(0.0f, 0.0f); }
  static constexpr Anchor Top() { return At(0.5f, 0.0f); }
  static constexpr Anchor TopRight() { return At(1.0f, 0.0f); }
  static constexpr Anchor Left() { return At(0.0f, 0.5f); }
  static constexpr Anchor Centre() { return At(0.5f, 0.5f); }
  static constexpr Anchor Right() { return At(1.0f, 0.5f); }
  static constexpr Anchor BottomLeft() { return At(0.0f, 1.0f); }
  static constexpr Anchor Bottom() { return At(0.5f, 1.0f); }
  static constexpr Anchor BottomRight() { return At(1.0f, 1.0f); }
  // Covers the whole parent (full-screen overlays, fades, the play area's press area).
  static constexpr Anchor Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}}; }
};

}  // namespace plat
