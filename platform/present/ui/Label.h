#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/present/Canvas.h"
#include "platform/present/text/Phrase.h"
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

// How a label's text lies in its element: its lines and the pixel height of its font, with the
// widest line's width at that height.
struct TextLayout {
  std::vector<std::string> lines;
  float fontPixels = 0.0f;
  float widestPixels = 0.0f;
};

// A text in its element, one line per '\n', in the game's rounded font. Its colour's alpha fades
// its outline and shadow with it. `text` is English, as the game and its tests know it; the label
// draws it in the player's language (the engine's TextCatalogue), looked up at each draw. A text
// wider than its element never runs past it (a longer caption in another language): a little too
// wide, it is drawn a little smaller; much too wide, it is broken into more lines at its spaces
// where those still fit the element's height (or the height the text takes anyway), drawn a
// little smaller where that helps them fit, and otherwise drawn just small enough to fit on its
// lines. A text that fits is drawn as it stands.
class Label : public UiGraphic {
 public:
  Label() = default;
  explicit Label(std::string shown, float fontSize = 32.0f, Color tint = {})
      : text(std::move(shown)), size(fontSize), color(tint) {}

  std::string text;
  // False for a text that is never translated (what the player typed).
  bool translate = true;
  float size = 32.0f;  // font height in reference units
  Color color{};
  TextAlign align = TextAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool bold = false;
  std::optional<TextOutline> outline;
  std::optional<TextShadow> shadow;

  // Sets `text` to the phrase in English, and draws it translated with its placeholders, then
  // filled ("Best: {distance} m" before "120" goes in). Setting `text` itself later wins.
  void SetPhrase(Phrase phrase);
  // What the label draws: `text` in the player's language, its amounts grouped as that language
  // groups them ("50.300" in German).
  std::string Shown() const;

  void Draw(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) override;
  // How the text lies in `placed`, measured on `canvas`: what Draw draws.
  TextLayout Layout(Canvas& canvas, const UiPlacement& placed, float pixelsPerUnit) const;

 private:
  void DrawLine(Canvas& canvas, TextDraw line, Color shade, float pixelsPerUnit) const;

  Phrase phrase_;
  std::string phraseEnglish_;  // what `text` was set to with the phrase
};

}  // namespace plat
