#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/present/Canvas.h"
#include "platform/present/render/CameraView.h"

namespace plat {

// An orthographic camera looking at the world from its object's position. Switch it on and off
// with SetEnabled (or by its object's active flag). Of the cameras that are on, the one with the
// highest depth draws; a CameraShake on the same object moves the view, never the object.
class Camera : public Component {
 public:
  float halfHeight = 5.0f;  // world units from the middle of the view to its top: 10 units tall
  Color background{0.05f, 0.18f, 0.32f, 1.0f};
  int depth = 0;
  // A sideways move of the view alone (world units), set by the scene for the screen's shape:
  // like a shake it never moves the object, so whatever follows or reads the camera is unchanged.
  Vec2 framing{};
  // The lowest world height the view ever shows: a shake that would carry the view's bottom edge
  // under it (past the end of the scene's art) is held at it. None by default.
  std::optional<float> lowestShown;

  void OnCreate() override;

  bool IsOn() const;
  CameraView View(Vec2 output) const;
};

}  // namespace plat
