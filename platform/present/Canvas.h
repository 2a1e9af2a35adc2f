#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Vec.h"
#include "platform/present/PictureNeed.h"

namespace plat {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(Color, Color) = default;
};

// A colour tinted by another: each channel, alpha too, multiplied.
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A rectangle in output pixels, y downward.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// One picture drawn into a rectangle. Pictures are named by their baked path without extension,
// relative to the assets folder, e.g. "art/fish/fishyboy_body".
struct ImageDraw {
  std::string_view picture;
  Rect dest;
  float rotation = 0.0f;    // degrees, counter-clockwise as seen on screen
  Vec2 pivot{0.5f, 0.5f};   // the turning point, as shares of dest
  Color tint{};
  bool flipX = false;
  bool flipY = false;
  Rect source{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the picture, as shares of its size
};

enum class TextAlign { Left, Centre, Right };

struct TextDraw {
  // A ring around the text, under it, so that it reads over any background.
  struct Outline {
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float width = 0.0f;  // pixels
  };
  // A copy of the text under the ring, moved.
  struct Shadow {
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    Vec2 offset;  // pixels
  };

  std::string_view text;
  Vec2 position;  // the top of the line, at its left, centre or right as `align` says
  float size = 24.0f;  // pixel height of the font
  Color color{};       // the text's own colour
  TextAlign align = TextAlign::Left;
  bool bold = false;
  Color shade{};  // multiplies the text, its outline and its shadow alike (a fading or dimmed label)
  std::optional<Outline> outline;
  std::optional<Shadow> shadow;
};

// The drawing surface of one frame: the SDL backend draws for real, the null backend draws
// nothing. World sprites and user-interface controls both draw through it.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // A frame: the Renderer begins it by clearing the whole output and ends it by showing it.
  virtual void BeginFrame(Color /*background*/) {}
  virtual void EndFrame() {}
  // Writes what has been drawn so far this frame into a PNG file; false when nothing was written.
  virtual bool SavePng(const std::filesystem::path& /*file*/) { return false; }
  // A scene begins (the Renderer says so before the scene's first frame), its first frame showing
  // these pictures: the canvas starts getting them ready to draw as the frame needs them, all at
  // once and off the frame thread, and returns at once. What it held only for the scenes before
  // (their pictures, resized copies and texts) it lets go: a scene's memory ends with it.
  virtual void BeginScene(std::span<const PictureNeed> /*pictures*/) {}
  // True while pictures asked for by BeginScene are still being decoded.
  virtual bool Loading() { return false; }
  // Waits until every picture asked for by BeginScene is ready to draw.
  virtual void FinishLoading() {}
  // A rehearsal walks through a frame that is not shown yet, drawing nothing, to make ready what
  // drawing it will take (resized copies of pictures, rendered texts); EndRehearsal says false
  // while something is still not ready. Only a canvas that keeps such things rehearses.
  virtual bool Rehearses() const { return false; }
  virtual void BeginRehearsal() {}
  virtual bool EndRehearsal() { return true; }

  virtual Vec2 OutputSize() const = 0;
  // Pixel size of a baked picture; {0, 0} when it is unknown (always so on the null backend).
  virtual Vec2 PictureSize(std::string_view picture) = 0;

  // Limits the drawing to a rectangle of output pixels; none draws on the whole output again.
  virtual void SetClip(const std::optional<Rect>& /*pixels*/) {}
  virtual void DrawImage(const ImageDraw& image) = 0;
  // Draws the share (0..1) of the picture swept clockwise from the top, like a clock hand.
  virtual void DrawImageRadial(const ImageDraw& image, float share) = 0;
  virtual void FillRect(const Rect& rect, Color color) = 0;
  // A filled convex or fan-shaped outline (the water surface, panels' shadows).
  virtual void FillPolygon(std::span<const Vec2> points, Color color) = 0;
  virtual Vec2 MeasureText(std::string_view text, float size, bool bold) = 0;
  // A text with its outline and shadow is drawn as one: under a shade that is not opaque, the
  // outline shows no more of the shadow through it than at full opacity.
  virtual void DrawText(const TextDraw& text) = 0;
  // Blurs everything drawn so far this frame (the paused world behind a panel).
  virtual void BoxBlur(int iterations, int downsample) = 0;
  // Draws again, over the whole screen, the picture the last BoxBlur made, if this canvas still
  // holds it (it lets it go after a frame without a blur) for the same blur at the present screen
  // size. False, and nothing drawn, if not.
  virtual bool RedrawBlur(int /*iterations*/, int /*downsample*/) { return false; }
};

}  // namespace plat
