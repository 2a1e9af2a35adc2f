#include "platform/present/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/present/text/DigitGrouping.h"
#include "platform/present/text/TextCatalogue.h"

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

// Each try at breaking a too-wide text into more lines draws it this much smaller than the last.
constexpr float kShareStep = 0.05f;
// A text that fits at this share of its size or more is drawn that much smaller, not broken: a
// caption a little too long stays on its line.
constexpr float kMildestShrink = 0.8f;

float BlockHeight(const TextLayout& laid) {
  return laid.fontPixels * (1.0f + kLineSpacing * static_cast<float>(laid.lines.size() - 1));
}

TextLayout Measured(Canvas& canvas, const std::vector<std::string_view>& lines, float fontPixels, bool bold) {
  TextLayout laid{{lines.begin(), lines.end()}, fontPixels, 0.0f};
  for (const std::string& line : laid.lines) {
    laid.widestPixels = std::max(laid.widestPixels, canvas.MeasureText(line, fontPixels, bold).x);
  }
  return laid;
}

// `line` broken at its spaces into as few lines as fit `room` pixels: each takes words while they
// fit; a word wider than `room` stands on a line of its own.
void AppendWrapped(Canvas& canvas, std::string_view line, float fontPixels, bool bold, float room,
                   std::vector<std::string_view>& into) {
  constexpr auto kNone = std::string_view::npos;
  for (;;) {
    std::size_t end = line.find(' ', line.find_first_not_of(' '));  // the first word stays
    while (end != kNone) {
      const std::size_t next = line.find(' ', line.find_first_not_of(' ', end));
      if (canvas.MeasureText(line.substr(0, next), fontPixels, bold).x > room) break;
      end = next;
    }
    into.push_back(line.substr(0, end));
    if (end == kNone) return;
    line.remove_prefix(end);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (line.empty()) return;
  }
}

TextLayout Wrapped(Canvas& canvas, const std::vector<std::string_view>& lines, float fontPixels, bool bold, float room) {
  std::vector<std::string_view> broken;
  for (const std::string_view line : lines) AppendWrapped(canvas, line, fontPixels, bold, room, broken);
  return Measured(canvas, broken, fontPixels, bold);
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

void Label::SetPhrase(Phrase phrase) {
  phrase_ = std::move(phrase);
  text = phrase_.English();
  phraseEnglish_ = text;
}

std::string Label::Shown() const {
  const auto* catalogue = translate ? engine().FindSystem<TextCatalogue>() : nullptr;
  if (catalogue == nullptr) return text;
  const bool phrased = !phraseEnglish_.empty() && text == phraseEnglish_;
  // Amounts, in the text or put into a phrase, read with the language's thousands mark.
  return GroupDigits(phrased ? phrase_.In(*catalogue) : catalogue->Translate(text), catalogue->Language());
}

void Label::Draw(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) {
  if (text.empty()) return;
  const TextLayout laid = Layout(canvas, placed, pixelsPerUnit);
  const float fontHeight = laid.fontPixels / pixelsPerUnit;
  const float step = fontHeight * kLineSpacing;
  const float x = AlignedX(placed.area, align);
  float top = AlignedTop(placed.area, verticalAlign, BlockHeight(laid) / pixelsPerUnit);
  for (const std::string& line : laid.lines) {
    TextDraw draw;
    draw.text = line;
    draw.position = {x * pixelsPerUnit, top * pixelsPerUnit};
    draw.size = laid.fontPixels;
    draw.color = color;
    draw.align = align;
    draw.bold = bold;
    DrawLine(canvas, draw, placed.shade, pixelsPerUnit * placed.scale.y);
    top += step;
  }
}

TextLayout Label::Layout(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) const {
  // The text grows and shrinks with its element (a pressed button's caption shrinks with it).
  const float fullPixels = size * placed.scale.y * pixelsPerUnit;
  const std::string shown = Shown();
  const std::vector<std::string_view> lines = Lines(shown);
  TextLayout laid = Measured(canvas, lines, fullPixels, bold);
  const float room = placed.area.w * pixelsPerUnit;
  if (laid.widestPixels <= room || room <= 0.0f) return laid;
  const float tallest = std::max(placed.area.h * pixelsPerUnit, BlockHeight(laid));
  const float shrunk = room / laid.widestPixels;  // the share that fits it on its own lines
  for (int tries = 0; shrunk < kMildestShrink; ++tries) {
    const float share = 1.0f - kShareStep * static_cast<float>(tries);
    if (share <= shrunk) break;
    TextLayout wrapped = Wrapped(canvas, lines, fullPixels * share, bold, room);
    if (wrapped.widestPixels <= room && BlockHeight(wrapped) <= tallest) return wrapped;
  }
  // Drawn in whole pixels, a font is not quite as wide as its size says: the smaller whole sizes
  // are measured until one fits.
  for (float pixels = std::floor(fullPixels * shrunk); pixels >= 1.0f; pixels -= 1.0f) {
    laid = Measured(canvas, lines, pixels, bold);
    if (laid.widestPixels <= room) break;
  }
  return laid;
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
