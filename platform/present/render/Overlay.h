#pragma once

namespace plat {

class Canvas;

// Something drawn over the world each frame, unblurred and in output pixels (the user-interface
// controls). It registers itself with the Renderer (`AddOverlay`) and must be removed from it
// (`RemoveOverlay`) before it goes away. DrawOverlay only draws: it may be called more than once
// in a frame (the first frame of a scene is walked through once to learn its pictures).
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void DrawOverlay(Canvas& canvas) = 0;
};

}  // namespace plat
