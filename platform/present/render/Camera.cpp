/*
 * Turns the object's position, with shake and framing added, into the CameraView a frame is drawn
 * with; the object itself is only read.
 */
#include "platform/present/render/Camera.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/Renderer.h"

namespace plat {

void Camera::OnCreate() { engine().System<Renderer>().AddCamera(*this); }

bool Camera::IsOn() const {
  const GameObject& object = gameObject();
  return Enabled() && object.ActiveInHierarchy() && !object.PendingRemoval();
}

CameraView Camera::View(Vec2 output) const {
  CameraView view;
  view.centre = gameObject().WorldPosition().xy();
  if (const auto* shake = gameObject().GetComponent<CameraShake>()) view.centre = view.centre + shake->Offset();
  view.centre = view.centre + framing;
  // Comes last so that shake and framing are both held: with lowestShown -5 and halfHeight 5 the
  // centre never goes below 0.
  if (lowestShown) view.centre.y = std::max(view.centre.y, *lowestShown + halfHeight);
  view.halfHeight = halfHeight;
  view.output = output;
  return view;
}

}  // namespace plat
