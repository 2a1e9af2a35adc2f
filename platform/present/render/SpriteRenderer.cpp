#include "platform/present/render/SpriteRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/present/render/CameraView.h"

namespace plat {
namespace {

// Whether a rectangle, turned about any point of it, can still reach the output.
bool MayBeSeen(const Rect& dest, Vec2 output) {
  const float reach = std::hypot(dest.w, dest.h);
  return dest.x + reach >= 0.0f && dest.x - reach <= output.x && dest.y + reach >= 0.0f &&
         dest.y - reach <= output.y;
}

}  // namespace

Vec2 SpriteRenderer::WorldSize(Canvas& canvas) const {
  const Vec2 base = (size.x > 0.0f && size.y > 0.0f) ? size : canvas.PictureSize(picture) * (1.0f / kPixelsPerUnit);
  const Vec2 scale = gameObject().WorldScale();
  return {base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
}

void SpriteRenderer::DrawWorld(Canvas& canvas, const CameraView& view) {
  const Vec2 world = WorldSize(canvas);
  if (world.x <= 0.0f || world.y <= 0.0f) return;  // a picture that is missing
  const float ppu = view.PixelsPerUnit();
  const Vec2 anchor = view.WorldToScreen(gameObject().WorldPosition().xy());
  const Vec2 pixels = world * ppu;
  // A mirrored picture turns over about its pivot, as a negative scale would.
  const Vec2 scale = gameObject().WorldScale();
  const bool mirrorX = flipX != (scale.x < 0.0f);
  const bool mirrorY = flipY != (scale.y < 0.0f);
  const Vec2 screenPivot{mirrorX ? 1.0f - pivot.x : pivot.x, mirrorY ? pivot.y : 1.0f - pivot.y};

  ImageDraw image;
  image.picture = picture;
  image.dest = {anchor.x - screenPivot.x * pixels.x, anchor.y - screenPivot.y * pixels.y, pixels.x, pixels.y};
  if (!MayBeSeen(image.dest, view.output)) return;
  image.rotation = gameObject().WorldRotation();
  image.pivot = screenPivot;
  image.tint = color;
  image.flipX = mirrorX;
  image.flipY = mirrorY;
  canvas.DrawImage(image);
}

}  // namespace plat
