#pragma once

#include <vector>

#include "platform/present/Canvas.h"

namespace plat {

// A canvas that draws nothing and writes down what every picture it is asked to draw needs
// (PictureNeed), so that a frame can be walked through to learn what it will take. Every picture
// seems to be 100x100 pixels, so that things sized by their picture still get as far as drawing.
class PictureCollector : public Canvas {
 public:
  explicit PictureCollector(Vec2 outputSize) : outputSize_(outputSize) {}

  // In the order they were first asked for.
  const std::vector<PictureNeed>& Needs() const { return needs_; }

  Vec2 OutputSize() const override { return outputSize_; }
  Vec2 PictureSize(std::string_view picture) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawImageRadial(const ImageDraw& image, float /*share*/) override { Note(image.picture).otherwise = true; }
  void FillRect(const Rect& /*rect*/, Color /*color*/) override {}
  void FillPolygon(std::span<const Vec2> /*points*/, Color /*color*/) override {}
  Vec2 MeasureText(std::string_view /*text*/, float size, bool /*bold*/) override { return {size, size}; }
  void DrawText(const TextDraw& /*text*/) override {}
  void BoxBlur(int /*iterations*/, int /*downsample*/) override {}

 private:
  PictureNeed& Note(std::string_view picture);

  Vec2 outputSize_;
  std::vector<PictureNeed> needs_;
  PictureNeed ignored_;  // what a draw without a picture notes into
};

}  // namespace plat
