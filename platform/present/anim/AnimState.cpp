/*
 * Fills in a state through chained calls and poses it by running its tracks in the order added.
 */
#include "platform/present/anim/AnimState.h"

namespace plat {

AnimState& AnimState::At(double time, Action action) {
  // upper_bound puts a moment after those of equal time: 0.5 added to 0.2, 0.5, 0.9 lands before
  // 0.9.
  const auto after = std::upper_bound(moments_.begin(), moments_.end(), time,
                                      [](double t, const Moment& moment) { return t < moment.time; });
  moments_.insert(after, {time, std::move(action)});
  length_ = std::max(length_, time);
  return *this;
}

AnimState& AnimState::AtEnd(Action action) {
  endActions_.push_back(std::move(action));
  return *this;
}

AnimState& AnimState::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

AnimState& AnimState::Loop(bool loop) {
  loop_ = loop;
  return *this;
}

void AnimState::Pose(double time) const {
  for (const auto& track : tracks_) track(time);
}

}  // namespace plat
