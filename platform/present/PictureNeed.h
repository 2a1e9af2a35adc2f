#pragma once

#include <string>
#include <vector>

namespace plat {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

// What one frame asks of a picture, learnt by walking through the frame without drawing: the
// decoder chooses the smallest bake that shows it sharp and, for the software renderer, makes
// the resized copies it is drawn from while it still has the decoded pixels in hand.
struct PictureNeed {
  std::string picture;
  PixelSize largest;             // the most pixels the whole picture spans in any one draw
  std::vector<PixelSize> whole;  // the sizes it is drawn at whole and unturned, once each
  bool otherwise = false;        // also drawn in part, turned or swept: the picture itself is drawn

  // Whether `size` shows this need sharp: at least as many pixels as its largest draw.
  bool CoveredBy(PixelSize size) const { return size.width >= largest.width && size.height >= largest.height; }
};

}  // namespace plat
