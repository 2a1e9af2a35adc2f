#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/present/ui/UiSystem.h"

namespace testing_support {

// Steps an engine on the null backend with a chosen frame time, so tests read like the rule they
// check: "after 1 s of game time the first fish appears".
class SceneHarness {
 public:
  explicit SceneHarness(plat::EngineConfig config = {}, double frameSeconds = 1.0 / 60.0)
      : engine_(config), frameSeconds_(frameSeconds) {
    engine_.SetSceneTrace({});
  }

  plat::Engine& engine() { return engine_; }
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

  // A press and its release in the middle of a shown control on a 1280x720 screen, as a finger
  // would do it (the mouse's pointer unless another is named); heard at the next frame. False when
  // the control is not shown.
  bool Tap(const plat::GameObject& control, int pointer = plat::InputEvent::kMouse) {
    auto& ui = engine_.System<plat::UiSystem>();
    const auto rect = ui.PixelRectOf(control, ui.ScreenOf({1280.0f, 720.0f}));
    if (!rect) return false;
    engine_.input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre(), .pointer = pointer});
    engine_.input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre(), .pointer = pointer});
    return true;
  }

  void Frames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) engine_.Step(frameSeconds_);
  }
  // Runs whole frames until at least `seconds` of real time have passed.
  void RealSeconds(double seconds) {
    Frames(static_cast<std::uint64_t>(std::ceil(seconds / frameSeconds_ - 1e-9)));
  }

 private:
  plat::Engine engine_;
  double frameSeconds_;
};

}  // namespace testing_support
