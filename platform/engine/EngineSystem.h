#pragma once

#include <span>

namespace plat {

class Engine;
class GameObject;
struct InputEvent;

// A facility plugged into the frame loop (physics, user interface, drawing). The engine owns its
// systems and calls them at fixed points of the frame order.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  // A frame begins, before anything of it runs (its scene activation included): the real seconds it
  // was given and the events pushed from outside the loop since the last frame (see Input). A
  // replay recorder listens here.
  virtual void FrameStarted(Engine& /*engine*/, double /*realSeconds*/, std::span<const InputEvent> /*fromOutside*/) {}
  virtual void FixedStep(Engine& /*engine*/, double /*seconds*/) {}
  // Returns true when the event is used up (a press on a control never reaches what lies beneath).
  virtual bool HandleInput(Engine& /*engine*/, const InputEvent& /*event*/) { return false; }
  virtual void Draw(Engine& /*engine*/) {}
  virtual void ObjectRemoved(GameObject& /*object*/) {}
  virtual void SceneChanged(Engine& /*engine*/) {}
};

}  // namespace plat
