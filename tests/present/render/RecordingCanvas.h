#pragma once

#include <string>
#include <vector>

#include "platform/present/Canvas.h"

namespace render_test {

// A canvas that writes down what it is asked to draw, one line per call ("image art/x",
// "blur 3 1", ...), and knows every picture as 100x100 pixels (1x1 world unit).
class RecordingCanvas : public plat::Canvas {
 public:
  explicit RecordingCanvas(plat::Vec2 output = {1280.0f, 720.0f}) : output_(output) {}

  std::vector<std::string> calls;
  std::vector<plat::ImageDraw> images;  // picture names point into the drawing components
  std::vector<plat::Color> backgrounds;

  void BeginFrame(plat::Color background) override {
    calls.push_back("begin");
    backgrounds.push_back(background);
  }
  void EndFrame() override {
    calls.push_back("end");
    if (!blurredThisFrame_) heldBlur_.clear();
    blurredThisFrame_ = false;
  }
  plat::Vec2 OutputSize() const override { return output_; }
  plat::Vec2 PictureSize(std::string_view) override { return {100.0f, 100.0f}; }
  void DrawImage(const plat::ImageDraw& image) override {
    calls.push_back("image " + std::string(image.picture));
    images.push_back(image);
  }
  void DrawImageRadial(const plat::ImageDraw& image, float) override {
    calls.push_back("radial " + std::string(image.picture));
  }
  void FillRect(const plat::Rect&, plat::Color) override { calls.push_back("rect"); }
  void FillPolygon(std::span<const plat::Vec2>, plat::Color) override { calls.push_back("polygon"); }
  plat::Vec2 MeasureText(std::string_view, float, bool) override { return {}; }
  void DrawText(const plat::TextDraw& text) override { calls.push_back("text " + std::string(text.text)); }
  void BeginScene(std::span<const plat::PictureNeed> pictures) override {
    if (pictures.empty()) return;
    std::string line = "preload";
    for (const auto& need : pictures) line += " " + need.picture;
    calls.push_back(line);
  }
  // Pictures asked for by BeginScene stay "decoding" for this many frames' questions.
  int framesDecoding = 0;
  bool Loading() override {
    if (framesDecoding == 0) return false;
    --framesDecoding;
    return true;
  }
  void FinishLoading() override {
    if (framesDecoding > 0) calls.push_back("wait for pictures");
    framesDecoding = 0;
  }
  bool SavePng(const std::filesystem::path& file) override {
    calls.push_back("png " + file.string());
    return true;
  }
  // Like a real canvas, it holds the blurred picture until a frame ends without a blur.
  void BoxBlur(int iterations, int downsample) override {
    heldBlur_ = std::to_string(iterations) + " " + std::to_string(downsample);
    calls.push_back("blur " + heldBlur_);
    blurredThisFrame_ = true;
  }
  bool RedrawBlur(int iterations, int downsample) override {
    if (heldBlur_ != std::to_string(iterations) + " " + std::to_string(downsample)) return false;
    calls.push_back("blur again " + heldBlur_);
    blurredThisFrame_ = true;
    return true;
  }

 private:
  plat::Vec2 output_;
  std::string heldBlur_;  // "iterations downsample" of the blurred picture held, empty if none
  bool blurredThisFrame_ = false;
};

}  // namespace render_test
