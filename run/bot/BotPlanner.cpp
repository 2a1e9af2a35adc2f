#include "run/bot/BotPlanner.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kLookAhead = 10.0f;     // units ahead of the fish the bot pays attention to
constexpr float kCandidateStep = 0.1f;
constexpr float kTakeReach = 0.45f;     // how close in height a pickup must pass to be taken
constexpr float kDangerReach = 1.25f;   // how close in height a threat may pass before it hurts
constexpr float kStayPut = 0.08f;       // a slight liking for the present height, per unit away

struct Interest {
  float weight;  // positive: worth taking; negative: to be kept away from
  float reach;
};

Interest InterestOf(const std::string& tag) {
  if (tag == "Duck") return {3.0f, kTakeReach};
  if (tag == "Coin") return {2.0f, kTakeReach};
  if (tag == "Food") return {2.5f, kTakeReach};
  if (tag == "Enemy" || tag == "obstacle") return {-6.0f, kDangerReach};
  if (tag == "Boss") return {-8.0f, 1.8f};
  return {0.0f, 0.0f};
}

// Seconds until the thing reaches the fish's x, or a negative value once it has passed.
float ArrivalIn(const SeenThing& thing, plat::Vec2 fish) {
  const float ahead = thing.position.x - fish.x;
  const float closing = std::max(0.5f, -thing.velocity.x);
  return ahead / closing;
}

}  // namespace

float BotPlanner::Score(float height, plat::Vec2 fish, const std::vector<SeenThing>& things) const {
  float score = -kStayPut * std::fabs(height - fish.y);
  for (const SeenThing& thing : things) {
    const Interest interest = InterestOf(thing.tag);
    if (interest.weight == 0.0f) continue;
    const float arrival = ArrivalIn(thing, fish);
    if (arrival < -0.15f || thing.position.x - fish.x > kLookAhead) continue;
    // Where it will be when it gets here, as far as its drift shows.
    const float when = std::clamp(arrival, 0.0f, 1.5f);
    float there = thing.position.y + thing.velocity.y * when * 0.3f;
    if (interest.weight > 0.0f) {
      // As close as the fish can get to it: a duck on the surface is taken from the top.
      there = std::clamp(there, low_, high_);
      const float gap = (height - there) / interest.reach;
      score += interest.weight * thing.want * std::exp(-0.5f * gap * gap) / (1.0f + arrival);
      continue;
    }
    const float soon = 1.0f / (0.25f + std::max(arrival, 0.0f));
    const float reach = interest.reach + 0.6f * thing.sway;
    const float gap = (height - there) / reach;
    score += interest.weight * std::exp(-0.5f * gap * gap) * soon;
    // A threat about to arrive also bars the way through its height.
    const bool across = (fish.y - there) * (height - there) < 0.0f;
    if (arrival < 0.7f && across) score += interest.weight * soon;
  }
  return score;
}

float BotPlanner::ChooseHeight(plat::Vec2 fish, const std::vector<SeenThing>& things) const {
  float best = std::clamp(fish.y, low_, high_);
  float bestScore = Score(best, fish, things);
  for (float height = low_; height <= high_; height += kCandidateStep) {
    const float score = Score(height, fish, things);
    if (score > bestScore) {
      best = height;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace game
