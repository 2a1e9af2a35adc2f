#pragma once

#include "platform/engine/Vec.h"

namespace plat {

// What one camera shows on an output of a given pixel size: the view is always 2 x halfHeight
// world units tall, and as wide as the output's shape allows (a wider window shows more of the
// world to the sides, nothing is ever stretched). Screen pixels have y downward.
struct CameraView {
  Vec2 centre{};           // the world point at the middle of the output
  float halfHeight = 5.0f; // world units from the middle to the top edge
  Vec2 output{1280.0f, 720.0f};

  float PixelsPerUnit() const { return output.y / (2.0f * halfHeight); }
  float HalfWidth() const { return halfHeight * output.x / output.y; }
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
};

}  // namespace plat
