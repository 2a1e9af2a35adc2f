#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace plat {

class GameObject;

// Moves its object by offsets evenly over durations of game time, on top of whatever else moves
// it: a pause (time scale 0) holds a move, a time warp hurries it. Moves run side by side.
//
//   plat::Tween::MoveBy(fish, {0.4f, 0.2f, 0.0f}, 0.5);
class Tween : public Component {
 public:
  // Starts a move of `object` by `offset` over `seconds` of game time, counted from the next
  // frame; 0 seconds moves it at once. The object keeps one Tween for all its moves.
  static Tween& MoveBy(GameObject& object, Vec3 offset, double seconds);

  bool Moving() const { return !moves_.empty(); }

  void OnUpdate() override;

 private:
  struct Move {
    Vec3 offset;
    double seconds;
    double elapsed;
    std::uint64_t startFrame;  // the frame it was asked for in, whose time went by before it
  };

  std::vector<Move> moves_;
};

}  // namespace plat
