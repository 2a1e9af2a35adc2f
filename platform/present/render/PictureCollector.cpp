#include "platform/present/render/PictureCollector.h"

#include <algorithm>

namespace plat {

Vec2 PictureCollector::PictureSize(std::string_view picture) {
  Note(picture);
  return {100.0f, 100.0f};
}

void PictureCollector::Note(std::string_view picture) {
  if (picture.empty() || std::find(pictures_.begin(), pictures_.end(), picture) != pictures_.end()) return;
  pictures_.emplace_back(picture);
}

}  // namespace plat
