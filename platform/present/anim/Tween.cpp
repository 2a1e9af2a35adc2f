/*
 * Keeps the running moves of an object in one component and, each update, adds to its position the
 * part of every offset that the frame's time covers; since it adds and doesn't set, moves can
 * overlap.
 */
#include "platform/present/anim/Tween.h"

#include <algorithm>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace plat {

Tween& Tween::MoveBy(GameObject& object, Vec3 offset, double seconds) {
  auto* tween = object.GetComponent<Tween>();
  if (!tween) tween = &object.AddComponent<Tween>();
  if (seconds <= 0.0) {
    object.transform().position = object.transform().position + offset;
  } else {
    tween->moves_.push_back({offset, seconds, 0.0, object.engine().time().frame});
  }
  return *tween;
}

void Tween::OnUpdate() {
  const Clock& clock = time();
  Vec3& position = transform().position;
  for (Move& move : moves_) {
    if (move.startFrame == clock.frame) continue;
    const double before = move.elapsed / move.seconds;
    // The cap makes the shares end at the whole offset: 0.5 seconds in frames of 0.2 give 0.4, 0.4
    // and 0.2.
    move.elapsed = std::min(move.elapsed + clock.frameTime, move.seconds);
    // The share of the way covered this frame; the shares add up to the whole offset.
    const auto share = static_cast<float>(move.elapsed / move.seconds - before);
    position = position + move.offset * share;
  }
  std::erase_if(moves_, [](const Move& move) { return move.elapsed >= move.seconds; });
}

}  // namespace plat
