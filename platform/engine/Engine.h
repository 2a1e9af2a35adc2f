#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Template.h"

namespace plat {

using SceneBuilder = std::function<void(Engine&)>;

// Progress of a background scene load, polled once per frame by whoever asked for it.
struct SceneLoad {
  std::string scene;
  std::uint64_t requestedInFrame = 0;
  bool done = false;
  bool failed = false;  // no scene of that name is registered
};

struct EngineConfig {
  std::uint32_t seed = 5489u;
  double fixedStep = 0.02;
  double maxFrameTime = 1.0 / 3.0;  // a stalled frame advances game time by at most this much
};

// The scene, its objects and the frame loop. One frame (Step) runs, in this order:
//   0. the systems hear that a frame begins, with the events pushed from outside since the last one
//   1. scene activation: a background load asked for in an earlier frame replaces the scene
//   2. clocks advance (game time by real time x time scale)
//   3. before-first-frame hooks of new components
//   4. fixed steps for the accumulated game time (none while the time scale is 0), each:
//      fixed-step hooks, then the systems' fixed step (physics and its contact events), then removals
//   5. input events: systems first (controls), then the key and pointer state, focus and quit hooks
//   6. before-first-frame hooks of components made since step 3
//   7. frame-step hooks
//   8. delayed calls that are due
//   9. routines that are due (next frame, game time, real time, condition, signal)
//  10. removals (asked now, or after a delay that has run out)
//  11. drawing
//  12. end-of-frame routines, then removals they asked for
// Contact events (step 4) go to every component of the two objects, enabled or not: switching a
// component off stops its frame and fixed-step hooks, not its hearing of contacts (a swimmer whose
// motion is switched off as it dies still reacts to a second bullet). To stop contacts, switch the
// collider off or deactivate the object. Disabled components get no other hook.
// Creation hooks run when an object is made; the objects of a scene build or a template copy are
// all made first, then their creation hooks run in the order their components were added.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& recipe, Vec3 position, float rotation = 0.0f,
                          GameObject* parent = nullptr);
  // Removes the object and its children at the end of the current step, or after `delay` game seconds.
  void Destroy(GameObject& object, double delay = 0.0);
  GameObject* FindById(std::uint64_t id) const;
  GameObject* FindWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;
  GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
  template <class T>
  T* FindComponent() const {
    for (const auto& object : objects_) {
      if (object->PendingRemoval()) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  std::size_t ObjectCount() const { return objects_.size(); }

  // Templates of the current scene; they go with it.
  Template& AddTemplate(Template recipe);
  Template* FindTemplate(std::string_view name);

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  // Replaces the scene now (for the runner's first scene and for tests).
  void LoadScene(std::string_view name);
  // Replaces the scene at the start of a later frame; `done` turns true once it has taken over.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
  const std::string& ActiveScene() const { return activeScene_; }
  // Called with the scene name each time a scene becomes active (the runner prints "scene NAME").
  void SetSceneTrace(std::function<void(std::string_view)> trace) { sceneTrace_ = std::move(trace); }

  // Clocks, random, input.
  const Clock& time() const { return clock_; }
  void SetTimeScale(float scale);
  float TimeScale() const { return clock_.timeScale; }
  Random& random() { return random_; }
  Input& input() { return input_; }

  // Systems.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
  }
  template <class T>
  T* FindSystem() const {
    for (const auto& system : systems_) {
      if (auto* match = dynamic_cast<T*>(system.get())) return match;
    }
    return nullptr;
  }
  // The system of that type, made with its default constructor the first time it is asked for.
  template <class T>
  T& System() {
    if (auto* found = FindSystem<T>()) return *found;
    return AddSystem<T>();
  }

  // The loop.
  void Step(double realSeconds);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Tells every component the app is about to end (the runner calls it once, before exit).
  void SendAppQuit();
  void SendFocus(bool hasFocus);

  // Used by components.
  InvokeScheduler& invokes() { return invokes_; }
  RoutineScheduler& routines() { return routines_; }
  void ComponentAdded(Component& component);
  void ObjectDeactivated(GameObject& object);

 private:
  struct DelayedRemoval {
    std::uint64_t id;
    double due;
  };

  // Which components a pass reaches: all, or only those whose class has its own step hook (the
  // others' hook does nothing, so the pass need not even look at them).
  enum class Reach { All, FrameSteppers, FixedSteppers };
  template <class Hook>
  void ForEachLiveComponent(Hook hook, Reach reach, bool startedOnly = true);
  void BeginCreation() { ++creationDepth_; }
  void EndCreation();
  void RunPendingStarts();
  void RunFixedSteps();
  void DispatchInput();
  void DispatchEvent(const InputEvent& event);
  void FlushRemovals();
  void MarkForRemoval(GameObject& object);
  void Erase(GameObject& object, std::unordered_set<const Component*>& gone);
  void ActivatePendingScene();
  void ReplaceScene(const std::string& name);
  bool IsFindable(const GameObject& object, bool includeInactive) const;

  EngineConfig config_;
  Clock clock_;
  Random random_;
  Input input_;
  InvokeScheduler invokes_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // in creation order
  std::unordered_map<std::uint64_t, GameObject*> byId_;
  std::uint64_t nextId_ = 1;
  int creationDepth_ = 0;
  std::vector<Component*> pendingCreates_;
  std::vector<Component*> pendingStarts_;
  std::vector<DelayedRemoval> delayedRemovals_;
  bool removalsPending_ = false;
  double fixedAccumulator_ = 0.0;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::deque<Template> templates_;
  std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
  std::string activeScene_;
  std::function<void(std::string_view)> sceneTrace_;
  bool quitRequested_ = false;
};

}  // namespace plat
