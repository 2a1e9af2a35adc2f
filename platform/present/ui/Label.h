#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/present/Canvas.h"
#include "platform/present/ui/UiGraphic.h"

namespace plat {

enum class VerticalAlign { Top, Middle, Bottom };

// A ring of text behind the text, so it reads over any background.
struct TextOutline {
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  float width = 2.0f;  // reference units
};

// A copy of the text behind it, moved down and to the right.
struct TextShadow {
  Color color{0.0f, 0.0f, 0.0f, 0.6f};
  Vec2 offset{2.0f, 3.0f};  // reference units
};

// A text in its element, one line per '\n', in the game's rounded font. Its colour's alpha fades
// its outline and shadow with it.
class Label : public UiGraphic {
 public:
  Label() = default;
  explicit Label(std::string shown, float fontSize = 32.0f, Color tint = {})
      : text(std::move(shown)), size(fontSize), color(tint) {}

  std::string text;
  float size = 32.0f;  // font height in reference units
  Color color{};
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool bold = false;
  // A line wider than the element is drawn smaller to fit it (a wallet's long amount), not past it.
  bool shrinkToFit = false;
  std::optional<TextOutline> outline;
  std::optional<TextShadow> shadow;

  void Draw(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) override;

 private:
  // What share of `size` the widest of `lines` may take to fit `widthPixels` (1 when it fits).
  float FitShare(Canvas& canvas, const std::vector<std::string_view>& lines, float widthPixels, float pixelsPerUnit) const;
  void DrawLine(Canvas& canvas, TextDraw line, Color shade, float pixelsPerUnit) const;
};

}  // namespace plat
