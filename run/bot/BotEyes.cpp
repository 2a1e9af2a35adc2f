#include "run/bot/BotEyes.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {
namespace {

constexpr const char* kWatchedTags[] = {"Food", "Coin", "Duck", "Enemy", "obstacle", "Boss"};
constexpr float kNoticeSoonest = 0.2f;  // seconds from coming into view to being noticed
constexpr float kNoticeLatest = 0.5f;
constexpr float kGlanceSoonest = 0.12f;  // seconds between two looks that change the plan
constexpr float kGlanceLatest = 0.25f;
constexpr float kLookAwaySoonest = 6.0f;  // seconds between two moments the eyes leave the screen
constexpr float kLookAwayLatest = 18.0f;
constexpr float kAwayShortest = 0.3f;
constexpr float kAwayLongest = 0.8f;
constexpr float kHeightMisjudged = 0.35f;  // units, at most, for a thing far ahead
constexpr float kClearlySeen = 6.0f;       // units ahead from which on a height is judged better
constexpr float kSpeedMisjudged = 0.2f;    // share of a speed
constexpr float kTempted = 0.25f;          // share of pickups that look more tempting than they are
constexpr float kTemptedMost = 3.5f;

bool IsPickup(std::string_view tag) { return tag == "Food" || tag == "Coin" || tag == "Duck"; }

}  // namespace

void BotEyes::Forget() {
  watched_.clear();
  lookAwayAt_ = -1.0;
}

float BotEyes::Spread() { return random_.Range(-0.5f, 0.5f) + random_.Range(-0.5f, 0.5f); }

BotEyes::Watched BotEyes::FirstSight(plat::Vec2 place, const char* tag, double now) {
  Watched thing{tag, place, {-4.0f, 0.0f}, place.y, place.y, 0.0, 0.0f, 1.0f, 1.0f};  // taken to swim left
  // Nothing is noticed while the eyes are away: only a moment after they are back.
  const double from = now < backAt_ ? backAt_ : now;
  thing.noticedAt = from + static_cast<double>(random_.Range(kNoticeSoonest, kNoticeLatest));
  thing.heightError = kHeightMisjudged * Spread();
  thing.speedError = 1.0f + kSpeedMisjudged * Spread();
  if (IsPickup(tag) && random_.Range(0.0f, 1.0f) < kTempted) thing.want = random_.Range(1.5f, kTemptedMost);
  return thing;
}

void BotEyes::Watch(const plat::Engine& engine, float dt) {
  const double now = engine.time().realTime;
  std::map<std::uint64_t, Watched> watched;
  for (const char* tag : kWatchedTags) {
    for (const plat::GameObject* object : engine.FindAllWithTag(tag)) {
      const plat::Vec2 place = object->WorldPosition().xy();
      const auto before = watched_.find(object->Id());
      Watched thing = before != watched_.end() ? before->second : FirstSight(place, tag, now);
      if (before != watched_.end() && dt > 0.0f) thing.velocity = (place - thing.place) * (1.0f / dt);
      thing.place = place;
      thing.lowest = std::min(thing.lowest, place.y);
      thing.highest = std::max(thing.highest, place.y);
      watched[object->Id()] = thing;
    }
  }
  watched_ = std::move(watched);
}

bool BotEyes::Glance(double now) {
  if (lookAwayAt_ < 0.0) lookAwayAt_ = now + static_cast<double>(random_.Range(kLookAwaySoonest, kLookAwayLatest));
  if (now >= lookAwayAt_) {
    backAt_ = now + static_cast<double>(random_.Range(kAwayShortest, kAwayLongest));
    lookAwayAt_ = backAt_ + static_cast<double>(random_.Range(kLookAwaySoonest, kLookAwayLatest));
  }
  if (now < backAt_ || now < nextGlance_) return false;
  nextGlance_ = now + static_cast<double>(random_.Range(kGlanceSoonest, kGlanceLatest));
  return true;
}

void BotEyes::See(plat::Vec2 fish, double now, std::vector<SeenThing>& seen) const {
  seen.clear();
  for (const auto& [id, thing] : watched_) {
    if (now < thing.noticedAt) continue;
    const float ahead = thing.place.x - fish.x;
    const float blur = std::clamp(ahead / kClearlySeen, 0.3f, 1.0f);
    SeenThing looks{thing.tag, thing.place, thing.velocity, 0.5f * (thing.highest - thing.lowest), thing.want};
    looks.position.y += thing.heightError * blur;
    looks.velocity.x *= thing.speedError;
    seen.push_back(looks);
  }
}

}  // namespace game
