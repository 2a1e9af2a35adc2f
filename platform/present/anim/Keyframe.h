#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/present/Canvas.h"

namespace plat {

// A value at a time of a clip (seconds from its start).
template <class T>
struct Keyframe {
  double time = 0.0;
  T value{};
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The value of keys sorted by time at `time`: straight lines between keys, the first value
// before the first key and the last one after the last key.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, double time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](double t, const Keyframe<T>& key) { return t < key.time; });
  const Keyframe<T>& before = *(next - 1);
  const auto share = static_cast<float>((time - before.time) / (next->time - before.time));
  return Lerp(before.value, next->value, share);
}

}  // namespace plat
