#include "platform/present/ui/Label.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace plat {
namespace {

constexpr float kLineSpacing = 1.25f;  // line step as a share of the font height

// The text's lines. A line break eats the spaces beside it ("mang-o \n shooter"), so that a broken
// line neither starts with a gap nor is centred off by a trailing one.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (bool first = true;; first = false) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!first) line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (end != std::string_view::npos) line = line.substr(0, line.find_last_not_of(' ') + 1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

float AlignedX(const Rect& area, TextAlign align) {
  switch (align) {
    case TextAlign::Left: return area.x;
    case TextAlign::Centre: return area.x + area.w * 0.5f;
    case TextAlign::Right: return area.x + area.w;
  }
  return area.x;
}

float AlignedTop(const Rect& area, VerticalAlign align, float blockHeight) {
  switch (align) {
    case VerticalAlign::Top: return area.y;
    case VerticalAlign::Middle: return area.y + (area.h - blockHeight) * 0.5f;
    case VerticalAlign::Bottom: return area.y + area.h - blockHeight;
  }
  return area.y;
}

}  // namespace

void Label::Draw(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) {
  if (text.empty()) return;
  // The text grows and shrinks with its element (a pressed button's caption shrinks with it).
  const auto lines = Lines(text);
  const float fontHeight = size * placed.scale.y * FitShare(canvas, lines, placed.area.w * pixelsPerUnit, pixelsPerUnit * placed.scale.y);
  const float step = fontHeight * kLineSpacing;
  const float blockHeight = fontHeight + step * static_cast<float>(lines.size() - 1);
  const float x = AlignedX(placed.area, align);
  float top = AlignedTop(placed.area, verticalAlign, blockHeight);
  for (const std::string_view line : lines) {
    TextDraw draw;
    draw.text = line;
    draw.position = {x * pixelsPerUnit, top * pixelsPerUnit};
    draw.size = fontHeight * pixelsPerUnit;
    draw.color = color;
    draw.align = align;
    draw.bold = bold;
    DrawLine(canvas, draw, placed.shade, pixelsPerUnit * placed.scale.y);
    top += step;
  }
}

float Label::FitShare(Canvas& canvas, const std::vector<std::string_view>& lines, float widthPixels, float pixelsPerUnit) const {
  if (!shrinkToFit || widthPixels <= 0.0f) return 1.0f;
  float widest = 0.0f;
  for (const std::string_view line : lines) widest = std::max(widest, canvas.MeasureText(line, size * pixelsPerUnit, bold).x);
  return widest > widthPixels ? widthPixels / widest : 1.0f;
}

void Label::DrawLine(Canvas& canvas, TextDraw line, Color shade, float pixelsPerUnit) const {
  line.shade = shade;
  const bool ringed = outline && outline->width > 0.0f;
  if (shadow || ringed) {
    // The text's alpha fades its outline and shadow with it: the canvas keeps one drawing of the
    // three at full strength and fades that.
    line.color.a = 1.0f;
    line.shade.a *= color.a;
  }
  if (shadow) line.shadow = TextDraw::Shadow{shadow->color, shadow->offset * pixelsPerUnit};
  if (ringed) line.outline = TextDraw::Outline{outline->color, outline->width * pixelsPerUnit};
  canvas.DrawText(line);
}

}  // namespace plat
