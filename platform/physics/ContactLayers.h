#pragma once

#include <box2d/b2_fixture.h>

#include <array>
#include <cstdint>

namespace plat {

// Which layers of areas meet. Every area is in one of kCount layers (Collider2D::layer, 0 unless
// set) and every two layers meet until told otherwise. Areas of two layers that do not meet never
// touch: Box2D does not even keep them as a pair, so a crowd of things that have nothing to say
// to each other costs no more than the things alone.
class ContactLayers {
 public:
  static constexpr int kCount = 16;

  ContactLayers() { masks_.fill(kAll); }

  // Layers outside 0 to kCount - 1 are left as they are.
  void SetMeet(int a, int b, bool meet);
  bool Meet(int a, int b) const;
  // What Box2D is given for an area of `layer` (a layer outside the range counts as layer 0).
  b2Filter FilterFor(int layer) const;
  // A bit for each layer kept apart: one that does not meet itself and meets only layers that
  // meet themselves. No two areas of kept-apart layers ever meet, so such an area only has to be
  // looked at when an area of another layer comes near (ProximityGate.h).
  std::uint16_t KeptApart() const { return keptApart_; }

 private:
  static constexpr std::uint16_t kAll = 0xFFFF;
  static bool Valid(int layer) { return layer >= 0 && layer < kCount; }
  void FindKeptApart();

  std::array<std::uint16_t, kCount> masks_{};  // per layer, a bit for each layer it meets
  std::uint16_t keptApart_ = 0;
};

}  // namespace plat
