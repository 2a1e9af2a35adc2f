#pragma once

#include "platform/present/Canvas.h"

namespace plat {

// The canvas of headless runs and tests: it draws nothing and knows no picture sizes. Text is
// measured by a rough rule (half the size per character, lines 1.25 sizes tall) so that layouts
// still have sizes to work with.
class NullCanvas : public Canvas {
 public:
  explicit NullCanvas(Vec2 outputSize = {1280.0f, 720.0f}) : outputSize_(outputSize) {}

  Vec2 OutputSize() const override { return outputSize_; }
  Vec2 PictureSize(std::string_view /*picture*/) override { return {}; }
  void DrawImage(const ImageDraw& /*image*/) override {}
  void DrawImageRadial(const ImageDraw& /*image*/, float /*share*/) override {}
  void FillRect(const Rect& /*rect*/, Color /*color*/) override {}
  void FillPolygon(std::span<const Vec2> /*points*/, Color /*color*/) override {}
  Vec2 MeasureText(std::string_view text, float size, bool bold) override;
  void DrawText(const TextDraw& /*text*/) override {}
  void BoxBlur(int /*iterations*/, int /*downsample*/) override {}

 private:
  Vec2 outputSize_;
};

}  // namespace plat
