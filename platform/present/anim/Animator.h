#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/present/anim/AnimState.h"

namespace plat {

// The animation player of an object: plays one of its named states at a time (see AnimState).
//
//   auto& animator = panel.AddComponent<plat::Animator>();
//   animator.AddState("PanelRateAnimOut").Track(ScaleOf(panel), {{0.0, {1, 1}}, {0.3, {0, 0}}});
//   animator.Play("PanelRateAnimOut");
//
// It runs on game time, so a pause stops it, or on real time when `realTime` is set (panels that
// move while the game stands still). Switching the component off holds it where it is; switching
// it on again goes on from there. When its object is shown again after being hidden, it starts
// over as when it was made: its default state from the start or, without one, the first pose of
// the state it played last (so a panel closed by an out-animation shows whole when opened again).
class Animator : public Component {
 public:
  // A state added again under the same name takes the place of the earlier one.
  AnimState& AddState(std::string name);
  bool HasState(std::string_view name) const { return Find(name) != nullptr; }

  // Plays the state from its start, also when it is the one playing; its first pose shows at
  // once. An unknown name is written to the log and changes nothing.
  void Play(std::string_view name);
  // Holds the pose where it stands.
  void Stop() { playing_ = false; }
  // The state played last (empty before the first), and whether it still runs.
  const std::string& CurrentState() const;
  bool Playing() const { return playing_; }

  std::string defaultState;  // played before the first frame unless another state was asked for
  bool realTime = false;
  // Holds its first pose until the scene is on the screen, and runs from there: a scene opened in
  // a window is first walked through while its pictures decode, and an opening fade would
  // otherwise be partway done when it is first seen. Without a screen (headless) it runs at once.
  bool startsWhenShown = false;

  void OnStart() override;
  void OnUpdate() override;

 private:
  const AnimState* Find(std::string_view name) const;
  Routine WatchForHiding();
  void StartWatch();
  void StartOver();
  void Advance(double seconds);
  bool HeldForShow();
  bool RunMoments(double upTo, std::uint64_t play);
  void Finish(std::uint64_t play);

  std::deque<AnimState> states_;  // a deque: states stay put while others are added
  const AnimState* current_ = nullptr;
  double elapsed_ = 0.0;
  std::size_t nextMoment_ = 0;
  std::uint64_t plays_ = 0;  // counts Play calls, so that an action that plays another state is seen
  bool playing_ = false;
  bool waitingForShow_ = false;
};

}  // namespace plat
