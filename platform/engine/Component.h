#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace plat {

class Engine;
class GameObject;
struct Clock;

// A piece of behaviour on a scene object. The engine calls the hooks below in its fixed frame
// order (see Engine.h). Disabled components get no start, frame or fixed-step hooks; contact
// hooks reach every component of a touching object, switched off or not (see Engine.h).
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;
  Transform& transform() const;
  const Clock& time() const;

  bool Enabled() const { return enabled_; }
  bool Started() const { return started_; }  // its before-first-frame hook has run
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Hooks.
  virtual void OnCreate() {}                            // once, when the object is made (after its whole build)
  virtual void OnStart() {}                             // once, before the first fixed or frame step
  virtual void OnUpdate() {}                            // every frame
  virtual void OnFixedUpdate() {}                       // every fixed step
  virtual void OnTriggerEnter(GameObject& /*other*/) {} // a trigger area started touching
  virtual void OnCollisionEnter(GameObject& /*other*/) {}
  virtual void OnAppQuit() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnDestroy() {}                           // the object is being removed

  // Named operations: what delayed calls and controls refer to by text.
  void DefineOperation(std::string name, std::function<void()> operation);
  bool HasOperation(std::string_view name) const;
  // Runs the named operation; an unknown name is logged and does nothing.
  bool Call(std::string_view name);

  // Delayed calls by operation name, on game time.
  void Invoke(std::string_view name, double delay);
  void InvokeRepeating(std::string_view name, double delay, double period);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Timed routines, started under a name and stoppable by it.
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Engine;

  bool KnowsOperation(std::string_view name, std::string_view use) const;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  std::map<std::string, std::function<void()>, std::less<>> operations_;
};

}  // namespace plat
