#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vec.h"

namespace game {

// One thing the bot sees on the screen: what it looks like it is (its tag) and where it is going.
struct SeenThing {
  std::string tag;
  plat::Vec2 position;
  plat::Vec2 velocity;  // as watched over the last frames
  float sway = 0.0f;    // how far up and down it has been seen to wobble about its middle
  float want = 1.0f;    // for a pickup: how tempting it looks, more than 1 when the player is greedy
};

// Decides, as a player would from what is on the screen, which height the fish should swim at:
// near the food, coins and ducks that are coming, away from enemies, obstacles and bosses that
// are about to arrive, and without chasing things it cannot reach in time.
class BotPlanner {
 public:
  // The band the fish can be in, as the bot has seen it (its lowest and highest heights so far).
  void SetBand(float low, float high) {
    low_ = low;
    high_ = high;
  }

  float ChooseHeight(plat::Vec2 fish, const std::vector<SeenThing>& things) const;
  // How good a height is: what there is to take there, less what could hit the fish.
  float Score(float height, plat::Vec2 fish, const std::vector<SeenThing>& things) const;

 private:
  float low_ = -3.0f;
  float high_ = 3.0f;
};

}  // namespace game
