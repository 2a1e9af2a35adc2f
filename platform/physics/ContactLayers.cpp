/*
 * Keeps one 16-bit mask per layer and hands a layer's row to Box2D as its collision filter. Each
 * accepted change also recomputes the kept-apart set, so reading that is free.
 */
#include "platform/physics/ContactLayers.h"

#include <cstddef>

namespace plat {
namespace {

std::uint16_t Bit(int layer) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(layer)); }

}  // namespace

void ContactLayers::SetMeet(int a, int b, bool meet) {
  if (!Valid(a) || !Valid(b)) return;
  // Both rows change together: the table must stay symmetric, as Meet reads only the first layer's
  // row.
  auto& maskA = masks_[static_cast<std::size_t>(a)];
  auto& maskB = masks_[static_cast<std::size_t>(b)];
  if (meet) {
    maskA = static_cast<std::uint16_t>(maskA | Bit(b));
    maskB = static_cast<std::uint16_t>(maskB | Bit(a));
  } else {
    maskA = static_cast<std::uint16_t>(maskA & ~Bit(b));
    maskB = static_cast<std::uint16_t>(maskB & ~Bit(a));
  }
  FindKeptApart();
}

void ContactLayers::FindKeptApart() {
  // Gathered in full first, because the second pass tests each row against all self-meeting
  // layers.
  std::uint16_t meetThemselves = 0;
  for (int layer = 0; layer < kCount; ++layer) {
    if (Meet(layer, layer)) meetThemselves = static_cast<std::uint16_t>(meetThemselves | Bit(layer));
  }
  keptApart_ = 0;
  for (int layer = 0; layer < kCount; ++layer) {
    const std::uint16_t meets = masks_[static_cast<std::size_t>(layer)];
    // If layer 3 meets only self-meeting layer 0, it is kept apart; were it also to meet layer 4,
    // which does not meet itself, neither would be.
    const bool apart = (meetThemselves & Bit(layer)) == 0 && (meets & ~meetThemselves) == 0;
    if (apart) keptApart_ = static_cast<std::uint16_t>(keptApart_ | Bit(layer));
  }
}

bool ContactLayers::Meet(int a, int b) const {
  if (!Valid(a)) a = 0;
  if (!Valid(b)) b = 0;
  return (masks_[static_cast<std::size_t>(a)] & Bit(b)) != 0;
}

b2Filter ContactLayers::FilterFor(int layer) const {
  if (!Valid(layer)) layer = 0;
  b2Filter filter;
  filter.categoryBits = Bit(layer);
  filter.maskBits = masks_[static_cast<std::size_t>(layer)];
  return filter;
}

}  // namespace plat
