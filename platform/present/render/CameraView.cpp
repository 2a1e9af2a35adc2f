/*
 * Converts between world points and output pixels, each way undoing the other: at 72 pixels per
 * unit, a point one unit above the centre lies 72 pixels higher, at a smaller y.
 */
#include "platform/present/render/CameraView.h"

namespace plat {

Vec2 CameraView::WorldToScreen(Vec2 world) const {
  const float scale = PixelsPerUnit();
  return {output.x * 0.5f + (world.x - centre.x) * scale, output.y * 0.5f - (world.y - centre.y) * scale};
}

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
  const float scale = PixelsPerUnit();
  return {centre.x + (screen.x - output.x * 0.5f) / scale, centre.y - (screen.y - output.y * 0.5f) / scale};
}

}  // namespace plat
