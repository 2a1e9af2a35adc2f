#include "scenes/stage/ParallaxLayer.h"

#include "platform/engine/GameObject.h"

namespace scenes {

void ParallaxLayer::OnUpdate() {
  float& x = transform().position.x;
  x -= speed * time().DeltaTime();
  const float row = tileWidth * static_cast<float>(tiles);
  // A tile wholly left of the row's first place moves to its end.
  if (x < -0.5f * row) x += row;
}

}  // namespace scenes
