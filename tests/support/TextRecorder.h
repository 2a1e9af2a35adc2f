#pragma once

#include <set>
#include <string>

#include "platform/present/render/NullCanvas.h"

namespace testing_support {

// A canvas that draws nothing and keeps every line of text it is asked to draw, as drawn (one
// line of a Label a draw), for tests of what a player reads. Texts are measured as the null
// canvas measures them. (Not a NullCanvas itself: the renderer does not draw into one.)
class TextRecorder : public plat::Canvas {
 public:
  explicit TextRecorder(plat::Vec2 outputSize = {1280.0f, 720.0f}) : sizes_(outputSize) {}

  const std::set<std::string>& Lines() const { return lines_; }
  void Forget() { lines_.clear(); }

  plat::Vec2 OutputSize() const override { return sizes_.OutputSize(); }
  plat::Vec2 PictureSize(std::string_view /*picture*/) override { return {}; }
  void DrawImage(const plat::ImageDraw& /*image*/) override {}
  void DrawImageRadial(const plat::ImageDraw& /*image*/, float /*share*/) override {}
  void FillRect(const plat::Rect& /*rect*/, plat::Color /*color*/) override {}
  void FillPolygon(std::span<const plat::Vec2> /*points*/, plat::Color /*color*/) override {}
  plat::Vec2 MeasureText(std::string_view text, float size, bool bold) override { return sizes_.MeasureText(text, size, bold); }
  void DrawText(const plat::TextDraw& text) override { lines_.emplace(text.text); }
  void BoxBlur(int /*iterations*/, int /*downsample*/) override {}

 private:
  plat::NullCanvas sizes_;
  std::set<std::string> lines_;
};

}  // namespace testing_support
