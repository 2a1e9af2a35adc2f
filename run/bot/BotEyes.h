#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Vec.h"
#include "run/bot/BotPlanner.h"

namespace plat {
class Engine;
}  // namespace plat

namespace game {

// What a decent player takes in of the run, rather than what is there. A thing that comes into
// view is noticed only a moment later; its height is misjudged a little, less as it comes near,
// and its speed somewhat; some pickups look more tempting than they are worth; and now and then
// the eyes leave the screen for a moment, and nothing new is noticed until they come back.
class BotEyes {
 public:
  explicit BotEyes(std::uint32_t seed) : random_(seed) {}

  // A new run: nothing has been seen yet.
  void Forget();
  // Follows everything in view, each frame; `dt` is the frame's game time.
  void Watch(const plat::Engine& engine, float dt);
  // Whether the player takes a fresh look at `now` (real seconds): a few times a second, unless
  // the eyes are off the screen.
  bool Glance(double now);
  // Everything watched that has been noticed by `now`, as it looks to the player.
  void See(plat::Vec2 fish, double now, std::vector<SeenThing>& seen) const;

 private:
  struct Watched {
    const char* tag;
    plat::Vec2 place;
    plat::Vec2 velocity;
    float lowest;
    float highest;
    double noticedAt;  // real time from which the player knows it is there
    float heightError;  // how far off its height is judged from afar
    float speedError;   // the share of its speed that is judged
    float want;         // how tempting it looks
  };
  Watched FirstSight(plat::Vec2 place, const char* tag, double now);
  float Spread();  // a misjudgement between -1 and 1, small ones likelier

  plat::Random random_;
  std::map<std::uint64_t, Watched> watched_;  // by id, so that a seed plays the same with every library
  double nextGlance_ = 0.0;
  double lookAwayAt_ = -1.0;
  double backAt_ = -1.0;
};

}  // namespace game
