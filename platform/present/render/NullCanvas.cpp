#include "platform/present/render/NullCanvas.h"

#include <algorithm>

namespace plat {

Vec2 NullCanvas::MeasureText(std::string_view text, float size, bool /*bold*/) {
  float widest = 0.0f;
  float line = 0.0f;
  int lines = 1;
  for (const char c : text) {
    if (c == '\n') {
      ++lines;
      line = 0.0f;
      continue;
    }
    // Count characters, not bytes: skip the continuation bytes of UTF-8.
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) line += 0.5f * size;
    widest = std::max(widest, line);
  }
  return {widest, 1.25f * size * static_cast<float>(lines)};
}

}  // namespace plat
