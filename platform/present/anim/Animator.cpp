#include "platform/present/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/present/render/Renderer.h"

namespace plat {
namespace {

// The engine ends the routines of an object's components when the object is hidden; a routine
// that never wakes up therefore tells, by being gone, that the object was hidden meanwhile.
constexpr std::string_view kHidingWatch = "Animator.watch";

}  // namespace

AnimState& Animator::AddState(std::string name) { return states_.emplace_back(std::move(name)); }

const AnimState* Animator::Find(std::string_view name) const {
  const auto found = std::find_if(states_.rbegin(), states_.rend(),
                                  [name](const AnimState& state) { return state.Name() == name; });
  return found == states_.rend() ? nullptr : &*found;
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return current_ ? current_->Name() : kNone;
}

void Animator::Play(std::string_view name) {
  const AnimState* state = Find(name);
  if (!state) {
    Log("play: no state \"" + std::string(name) + "\" on " + gameObject().Name());
    return;
  }
  current_ = state;
  elapsed_ = 0.0;
  nextMoment_ = 0;
  ++plays_;
  playing_ = true;
  Advance(0.0);
}

void Animator::OnStart() {
  StartWatch();
  if (!current_ && !defaultState.empty()) Play(defaultState);
  if (startsWhenShown) {
    const Renderer* renderer = engine().FindSystem<Renderer>();
    waitingForShow_ = renderer && renderer->Drawing() && !renderer->SceneShown();
  }
}

// The frame after the scene is first drawn does not count the time before: it went on the
// drawing itself (the first frame on a new screen waits for its pictures).
bool Animator::HeldForShow() {
  if (!waitingForShow_) return false;
  const Renderer* renderer = engine().FindSystem<Renderer>();
  if (renderer && renderer->Drawing() && !renderer->SceneShown()) return true;
  waitingForShow_ = false;
  return true;
}

void Animator::OnUpdate() {
  if (!IsRoutineRunning(kHidingWatch)) {
    StartWatch();
    StartOver();
    return;
  }
  if (HeldForShow()) return;
  Advance(realTime ? time().unscaledFrameTime : time().frameTime);
}

Routine Animator::WatchForHiding() { co_await WaitRealSeconds(std::numeric_limits<double>::infinity()); }

void Animator::StartWatch() { StartRoutine(std::string(kHidingWatch), WatchForHiding()); }

void Animator::StartOver() {
  if (!defaultState.empty()) {
    Play(defaultState);
  } else if (current_) {
    current_->Pose(0.0);
    playing_ = false;
  }
}

void Animator::Advance(double seconds) {
  if (!playing_) return;
  const AnimState& state = *current_;
  const std::uint64_t play = plays_;
  elapsed_ += seconds;
  if (state.Looping()) {
    if (elapsed_ >= state.Length()) {
      if (!RunMoments(state.Length(), play)) return;
      elapsed_ = std::fmod(elapsed_, state.Length());
      nextMoment_ = 0;
    }
    state.Pose(elapsed_);
    RunMoments(elapsed_, play);
    return;
  }
  const double at = std::min(elapsed_, state.Length());
  state.Pose(at);
  if (RunMoments(at, play) && elapsed_ >= state.Length()) Finish(play);
}

bool Animator::RunMoments(double upTo, std::uint64_t play) {
  const auto& moments = current_->moments_;
  while (nextMoment_ < moments.size() && moments[nextMoment_].time <= upTo) {
    moments[nextMoment_++].action.Run();
    if (plays_ != play || !playing_) return false;  // the action played another state or stopped this one
  }
  return true;
}

void Animator::Finish(std::uint64_t play) {
  playing_ = false;
  const AnimState& state = *current_;
  for (const Action& action : state.endActions_) {
    action.Run();
    if (plays_ != play) return;
  }
  if (!state.next_.empty()) Play(state.next_);
}

}  // namespace plat
