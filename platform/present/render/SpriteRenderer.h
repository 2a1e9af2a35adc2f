#pragma once

#include <string>

#include "platform/present/Canvas.h"
#include "platform/present/render/WorldDrawable.h"

namespace plat {

// Shows one picture at its object's place in the world, turned and scaled with the object.
//
//   auto& sprite = object.AddComponent<plat::SpriteRenderer>();
//   sprite.picture = "art/fish/fishyboy_body";
//   sprite.order = 10;                    // in front of order 0
//   sprite.color = {1.0f, 0.0f, 0.0f, 1.0f};  // tinted red
class SpriteRenderer : public WorldDrawable {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  std::string picture;           // baked path without extension, e.g. "art/pickup/coin"
  Color color{};                 // multiplies the picture's colours and alpha
  bool visible = true;
  bool flipX = false;
  bool flipY = false;
  Vec2 size{};                   // world units before the object's scale; {0, 0}: picture pixels / 100
  Vec2 pivot{0.5f, 0.5f};        // the point on the object's position, as shares (0, 0 = bottom left)

  void DrawWorld(Canvas& canvas, const CameraView& view) override;

  // The size it is drawn at, in world units, the object's scale included.
  Vec2 WorldSize(Canvas& canvas) const;

 protected:
  bool Shown() const override { return visible && !picture.empty() && color.a > 0.0f; }
};

}  // namespace plat
