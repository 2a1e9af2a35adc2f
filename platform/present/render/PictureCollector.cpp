/*
 * Boils a frame's draws down to one need per picture name: size queries and draws go through the
 * same lookup, and a draw then widens the entry it gets back.
 */
#include "platform/present/render/PictureCollector.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

int Pixels(float length) { return static_cast<int>(std::lround(length)); }

}  // namespace

Vec2 PictureCollector::PictureSize(std::string_view picture) {
  Note(picture);
  return {100.0f, 100.0f};
}

// A draw of part of the picture spans more pixels of the whole one than it shows.
void PictureCollector::DrawImage(const ImageDraw& image) {
  if (image.dest.w <= 0.0f || image.dest.h <= 0.0f || image.source.w <= 0.0f || image.source.h <= 0.0f) return;
  PictureNeed& need = Note(image.picture);
  // A dest 50 pixels wide showing a quarter of the picture's width (source.w 0.25) spans 200.
  const PixelSize spanned{Pixels(image.dest.w / image.source.w), Pixels(image.dest.h / image.source.h)};
  // Each side grows on its own: draws spanning 200x50 and 100x80 leave 200x80.
  need.largest = {std::max(need.largest.width, spanned.width), std::max(need.largest.height, spanned.height)};
  const bool whole = image.source.x == 0.0f && image.source.y == 0.0f && image.source.w == 1.0f && image.source.h == 1.0f;
  if (!whole || image.rotation != 0.0f) {
    need.otherwise = true;
  } else if (std::find(need.whole.begin(), need.whole.end(), spanned) == need.whole.end()) {
    need.whole.push_back(spanned);
  }
}

PictureNeed& PictureCollector::Note(std::string_view picture) {
  // Nameless draws share one entry that Needs() leaves out.
  if (picture.empty()) return ignored_;
  const auto found = std::find_if(needs_.begin(), needs_.end(), [picture](const PictureNeed& need) { return need.picture == picture; });
  if (found != needs_.end()) return *found;
  // Growth can move the entries, so a returned reference holds only until another picture is
  // added.
  PictureNeed& need = needs_.emplace_back();
  need.picture = picture;
  return need;
}

}  // namespace plat
