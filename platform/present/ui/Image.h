#pragma once

#include <string>

#include "platform/present/Canvas.h"
#include "platform/present/ui/UiGraphic.h"

namespace plat {

// How much of an image shows.
enum class ImageFill {
  Whole,
  Horizontal,  // the `fillShare` from the left edge (health bars, gauges)
  Radial,      // the `fillShare` swept clockwise from the top, like a clock hand (charging controls)
};

// Picture pixels at each edge of a panel picture that keep their size when the panel stretches
// (9-slice): corners stay as drawn, edges stretch one way, the middle both.
struct SliceBorders {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  bool Any() const { return left > 0.0f || top > 0.0f || right > 0.0f || bottom > 0.0f; }
};

// A picture (or a plain colour rectangle) filling its element.
class Image : public UiGraphic {
 public:
  Image() = default;
  explicit Image(std::string pictureName, Color tint = {}) : picture(std::move(pictureName)), color(tint) {}

  // A baked picture by its path without extension, e.g. "art/ui/panel"; empty draws `color` plainly.
  std::string picture;
  Color color{};
  ImageFill fill = ImageFill::Whole;
  float fillShare = 1.0f;  // 0..1, held there when drawn
  // 9-slice borders of a whole (unfilled) picture, and the reference units per picture pixel they
  // are drawn at.
  SliceBorders borders{};
  float borderScale = 1.0f;
  // A press on the image stops here (a panel keeps presses from the game beneath it); switch it
  // off for decorations over the play area.
  bool catchPresses = true;

  // Plain colour images fill whole or horizontally; a radial fill needs a picture and a plain
  // colour draws whole. Fills and 9-slices are not turned by the element's rotation.
  void Draw(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) override;
  bool CatchesPresses() const override { return catchPresses; }

 private:
  void DrawSliced(Canvas& canvas, ImageDraw draw, Vec2 pixelsPerPictureUnit) const;
};

}  // namespace plat
