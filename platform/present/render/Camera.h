#pragma once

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

  void OnCreate() override;

  bool IsOn() const;
  CameraView View(Vec2 output) const;
};

}  // namespace plat
