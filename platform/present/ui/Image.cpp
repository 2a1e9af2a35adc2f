/*
 * Draws a UI element's picture or plain colour: Draw scales the placed area to pixels, blends the
 * tint with the shade and picks a rectangle, a partial fill, the whole picture or a 9-slice. For a
 * 9-slice, DrawSliced has Spans cut each axis into three and draws the pieces that have any size.
 */
#include "platform/present/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/present/ui/UiRect.h"

namespace plat {
namespace {

Rect ToPixels(const Rect& area, float pixelsPerUnit) {
  return {area.x * pixelsPerUnit, area.y * pixelsPerUnit, area.w * pixelsPerUnit, area.h * pixelsPerUnit};
}

// The three spans of one side of a 9-slice: where they go on screen and where they come from in
// the picture. Borders wider than the panel shrink together.
struct SliceSpans {
  // Four cuts bound the three spans: dest in screen pixels, source as shares of the picture from 0
  // to 1.
  std::array<float, 4> dest;
  std::array<float, 4> source;
};

SliceSpans Spans(float start, float length, float near, float far, float pictureLength, float pixelsPerPicturePixel) {
  float nearOut = near * pixelsPerPicturePixel;
  float farOut = far * pixelsPerPicturePixel;
  // Borders of 20 and 40 on a length of 30 starting at 10 halve to 10 and 20: the cuts fall at 10,
  // 20, 20 and 40, leaving no middle. The second test keeps the division off zero.
  if (nearOut + farOut > length && nearOut + farOut > 0.0f) {
    const float fit = length / (nearOut + farOut);
    nearOut *= fit;
    farOut *= fit;
  }
  // The cuts land on whole pixels, so neighbouring pieces meet without a seam at any screen scale.
  return {{std::round(start), std::round(start + nearOut), std::round(start + length - farOut),
           std::round(start + length)},
          {0.0f, near / pictureLength, 1.0f - far / pictureLength, 1.0f}};
}

}  // namespace

void Image::Draw(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) {
  const Rect dest = ToPixels(placed.area, pixelsPerUnit);
  const Color tint = color * placed.shade;
  const float share = std::clamp(fillShare, 0.0f, 1.0f);
  const bool horizontal = fill == ImageFill::Horizontal;
  if (picture.empty()) {
    canvas.FillRect({dest.x, dest.y, horizontal ? dest.w * share : dest.w, dest.h}, tint);
    return;
  }
  ImageDraw draw{picture, dest, placed.rotation, placed.rect->pivot, tint};
  switch (fill) {
    case ImageFill::Horizontal:
      draw.rotation = 0.0f;
      // Narrowing the target and the source by the same share uncovers the picture instead of
      // squeezing it: 0.25 shows its left quarter on a quarter of the width.
      draw.dest.w *= share;
      draw.source.w = share;
      if (share > 0.0f) canvas.DrawImage(draw);
      return;
    case ImageFill::Radial: canvas.DrawImageRadial(draw, share); return;
    case ImageFill::Whole:
      if (borders.Any()) {
        DrawSliced(canvas, draw, placed.scale * (pixelsPerUnit * borderScale));
      } else {
        canvas.DrawImage(draw);
      }
      return;
  }
}

void Image::DrawSliced(Canvas& canvas, ImageDraw draw, Vec2 pixelsPerPictureUnit) const {
  const Vec2 pictureSize = canvas.PictureSize(picture);
  if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) {
    canvas.DrawImage(draw);  // without its size the picture cannot be cut; show it stretched
    return;
  }
  const Rect whole = draw.dest;
  const SliceSpans across = Spans(whole.x, whole.w, borders.left, borders.right, pictureSize.x, pixelsPerPictureUnit.x);
  const SliceSpans down = Spans(whole.y, whole.h, borders.top, borders.bottom, pictureSize.y, pixelsPerPictureUnit.y);
  draw.rotation = 0.0f;
  for (std::size_t column = 0; column < 3; ++column) {
    for (std::size_t row = 0; row < 3; ++row) {
      draw.dest = {across.dest[column], down.dest[row], across.dest[column + 1] - across.dest[column],
                   down.dest[row + 1] - down.dest[row]};
      // A zero border puts two cuts on the same pixel, so its pieces have no size and are skipped,
      // as is a middle that the borders use up.
      if (draw.dest.w <= 0.0f || draw.dest.h <= 0.0f) continue;
      draw.source = {across.source[column], down.source[row], across.source[column + 1] - across.source[column],
                     down.source[row + 1] - down.source[row]};
      canvas.DrawImage(draw);
    }
  }
}

}  // namespace plat
