#pragma once

namespace plat {

class Engine;
class GameObject;
struct InputEvent;

// A facility plugged into the frame loop (physics, user interface, drawing). The engine owns its
// systems and calls them at fixed points of the frame order.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  virtual void FixedStep(Engine& /*engine*/, double /*seconds*/) {}
  // Returns true when the event is used up (a press on a control never reaches what lies beneath).
  virtual bool HandleInput(Engine& /*engine*/, const InputEvent& /*event*/) { return false; }
  virtual void Draw(Engine& /*engine*/) {}
  virtual void ObjectRemoved(GameObject& /*object*/) {}
  virtual void SceneChanged(Engine& /*engine*/) {}
};

}  // namespace plat
