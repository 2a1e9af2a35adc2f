#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace plat {

class Canvas;
struct CameraView;

// A component that draws itself in the world (sprites, water, particles). It joins the Renderer
// when its object is made and leaves it with its object. Drawing order, back to front: sorting
// layer, then draw order, then z (a larger z is farther away and drawn first), then the order
// in which the drawables were made.
class WorldDrawable : public Component {
 public:
  int sortingLayer = 0;
  int order = 0;

  // Subclasses that have their own creation hook call this one first.
  void OnCreate() override;

  // Whether it draws this frame: enabled, on an active object, not being removed, and shown.
  bool DrawsNow() const;
  virtual void DrawWorld(Canvas& canvas, const CameraView& view) = 0;

  std::uint64_t Sequence() const { return sequence_; }
  float Depth() const;  // the world z that orders equal draw orders

 protected:
  virtual bool Shown() const { return true; }

 private:
  friend class Renderer;
  std::uint64_t sequence_ = 0;
};

}  // namespace plat
