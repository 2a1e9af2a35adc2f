#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/present/Canvas.h"

namespace ui_test {

// A canvas that keeps every call the controls make, with its figures, and knows every picture
// as 60x60 pixels.
class ControlCanvas : public plat::Canvas {
 public:
  struct Call {
    std::string kind;  // "image", "radial", "rect", "text"
    std::string what;  // the picture or the text
    plat::Rect dest;
    plat::Rect source;
    plat::Color color;
    float share = 1.0f;     // radial fills
    float textSize = 0.0f;  // texts
    plat::Color shade{};    // texts: multiplies the colour, the outline and the shadow
    std::optional<plat::TextDraw::Outline> outline{};
    std::optional<plat::TextDraw::Shadow> shadow{};
  };

  explicit ControlCanvas(plat::Vec2 output = {1280.0f, 720.0f}) : output_(output) {}

  std::vector<Call> calls;

  plat::Vec2 OutputSize() const override { return output_; }
  plat::Vec2 PictureSize(std::string_view) override { return {60.0f, 60.0f}; }
  void DrawImage(const plat::ImageDraw& image) override {
    calls.push_back({"image", std::string(image.picture), image.dest, image.source, image.tint});
  }
  void DrawImageRadial(const plat::ImageDraw& image, float share) override {
    calls.push_back({"radial", std::string(image.picture), image.dest, image.source, image.tint, share});
  }
  void FillRect(const plat::Rect& rect, plat::Color color) override { calls.push_back({"rect", "", rect, {}, color}); }
  void FillPolygon(std::span<const plat::Vec2>, plat::Color) override {}
  void SetClip(const std::optional<plat::Rect>& pixels) override {
    calls.push_back({pixels ? "clip" : "unclip", "", pixels.value_or(plat::Rect{}), {}, {}});
  }
  // Each character half as wide as the font is high.
  plat::Vec2 MeasureText(std::string_view text, float size, bool) override {
    return {0.5f * size * static_cast<float>(text.size()), size};
  }
  // A text's colour is kept as it shows: its own colour under its shade.
  void DrawText(const plat::TextDraw& text) override {
    calls.push_back({"text", std::string(text.text), {text.position.x, text.position.y, 0.0f, 0.0f}, {},
                     text.color * text.shade, 1.0f, text.size, text.shade, text.outline, text.shadow});
  }
  void BoxBlur(int, int) override {}

 private:
  plat::Vec2 output_;
};

}  // namespace ui_test
