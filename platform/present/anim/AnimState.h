#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/present/anim/Action.h"
#include "platform/present/anim/Keyframe.h"
#include "platform/present/anim/Property.h"

namespace plat {

// One named state of an animation player: a short clip of keyframed tracks, moments at which it
// does something, and what happens at its end. Defined with the object, in its scene or template:
//
//   animator.AddState("playerShieldDeactivated")
//       .Track(AlphaOf(sprite), {{0.0, 1.0f}, {0.3, 0.0f}})
//       .AtEnd(SetTo(ShownOf(sprite), false))
//       .AtEnd(SetTo(EnabledOf(trigger), false));
//
// The clip is as long as its last key or moment. Tracks write absolute values (positions,
// scales and rotations are the object's local ones, a control's place its anchored offset);
// switches such as shown/hidden and on/off are moments (At, AtEnd with SetTo), not tracks.
// A looping state starts over at its end and never ends; a state that ends holds its last pose,
// runs its end actions in order and then plays its next state, if it names one.
class AnimState {
 public:
  explicit AnimState(std::string name) : name_(std::move(name)) {}

  // A track of `property`; keys in any order, the value runs straight between them.
  template <class T>
  AnimState& Track(Property<T> property, std::vector<Keyframe<T>> keys) {
    if (keys.empty()) return *this;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    length_ = std::max(length_, keys.back().time);
    tracks_.push_back([property = std::move(property), keys = std::move(keys)](double time) {
      property.Set(plat::Sample(keys, time));
    });
    return *this;
  }
  // Does `action` when the clip reaches `time` (every round, when looping).
  AnimState& At(double time, Action action);
  AnimState& AtEnd(Action action);
  AnimState& Then(std::string next);
  AnimState& Loop(bool loop = true);

  const std::string& Name() const { return name_; }
  double Length() const { return length_; }
  bool Looping() const { return loop_ && length_ > 0.0; }

 private:
  friend class Animator;
  struct Moment {
    double time;
    Action action;
  };

  // Writes every track's value at `time`.
  void Pose(double time) const;

  std::string name_;
  std::vector<std::function<void(double)>> tracks_;
  std::vector<Moment> moments_;  // by time; equal times in the order they were given
  std::vector<Action> endActions_;
  std::string next_;
  double length_ = 0.0;
  bool loop_ = false;
};

}  // namespace plat
