#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vec.h"

namespace plat {
class Camera;
class GameObject;
}  // namespace plat

namespace game {

// The fish swims at a fixed x near the left edge, and the power-up controls hang at that edge: on a
// narrow screen (4:3) the edge comes so close to the fish that the controls stood over it. Each
// frame, for the screen's present shape, this pans the camera's view (its framing, never the
// camera object, so the rules' camera follow is unchanged) just far enough left that the band the
// fish swims in keeps `gap` canvas units clear of those controls. Wider screens need no pan.
class FishBandFraming : public plat::Component {
 public:
  plat::Ref<plat::Camera> camera;                // scene
  std::vector<plat::ObjectRef> leftControls;   // scene: the controls hung at the left edge
  float bandLeft = 0.0f;                         // scene: world x of the fish's tail end
  float gap = 32.0f;                             // canvas units between the controls and the band

  void OnUpdate() override;

 private:
  float ControlsRight(plat::Vec2 output) const;  // pixels
};

}  // namespace game
