#pragma once

#include "platform/physics/Collider2D.h"

namespace plat {

// An upright rectangle (turning with the object) of `size`, centred at the offset.
class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}, Vec2 offset = {}) : Collider2D(offset), size_(size) {}

  void SetSize(Vec2 size);
  Vec2 Size() const { return size_; }

 protected:
  bool BuildShape(Vec2 scale, ColliderShape& shape) override;

 private:
  Vec2 size_;
};

}  // namespace plat
