/*
 * Runs the frame loop and owns the scene's objects from creation to removal. Step drives a frame:
 * it moves the clock on, then hands control to components, systems, delayed calls and routines in
 * a fixed order. Hooks may create or destroy objects while lists are being walked, so new
 * components wait in pending lists and removals are only flagged, then carried out by
 * FlushRemovals at set points. Scene changes use the same two mechanisms: old objects are flagged
 * and flushed before the builder runs inside a creation batch.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "platform/engine/Log.h"

namespace plat {
namespace {

// A string_view need not end in a zero byte, so the length is passed as the print precision.
void PrintSceneTrace(std::string_view scene) {
  std::fprintf(stderr, "scene %.*s\n", static_cast<int>(scene.size()), scene.data());
}

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(config), random_(config.seed), invokes_(clock_), routines_(clock_),
      sceneTrace_(PrintSceneTrace) {
  clock_.fixedStep = config.fixedStep;
}

// Persistent objects go too, and created components still get OnDestroy while the systems and
// schedulers exist.
Engine::~Engine() {
  // Components may reach the engine from their destructors' members; remove them while it is whole.
  for (auto& object : objects_) MarkForRemoval(*object);
  FlushRemovals();
}

// ---- objects ---------------------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  // Ids count up from 1 and are not reused, so a stored id cannot come to mean a later object.
  const std::uint64_t id = nextId_++;
  objects_.push_back(std::make_unique<GameObject>(*this, id, std::move(name)));
  GameObject& object = *objects_.back();
  byId_[id] = &object;
  if (parent) object.SetParent(parent, false);
  return object;
}

// The placement is local to the parent and is set before the build runs, so the build can read it.
// Holding the creation depth up delays OnCreate until the whole object, with anything the build
// adds, is in place.
GameObject& Engine::Instantiate(const Template& recipe, Vec3 position, float rotation, GameObject* parent) {
  BeginCreation();
  GameObject& object = CreateObject(recipe.name, parent);
  object.SetTag(recipe.tag);
  object.transform().position = position;
  object.transform().rotation = rotation;
  if (recipe.build) recipe.build(object);
  EndCreation();
  return object;
}

// Outside a batch the empty Begin/End pair runs OnCreate before this returns; inside one, the
// outermost EndCreation does it. OnStart waits for RunPendingStarts in either case.
void Engine::ComponentAdded(Component& component) {
  pendingStarts_.push_back(&component);
  pendingCreates_.push_back(&component);
  if (creationDepth_ == 0) {
    BeginCreation();
    EndCreation();
  }
}

void Engine::EndCreation() {
  if (--creationDepth_ > 0) return;
  // A creation hook may make objects of its own; those run their hooks inside it, in their own batch.
  while (!pendingCreates_.empty()) {
    // Taking the list leaves it empty for nested work. The depth is 0 while hooks run, so an
    // Instantiate inside OnCreate goes 0, 1, 0 and finishes its own batch before the outer one
    // continues.
    auto batch = std::exchange(pendingCreates_, {});
    for (Component* component : batch) {
      // A component skipped because its object is going never gets created_, so FlushRemovals
      // gives it no OnDestroy either.
      if (component->created_ || component->gameObject().PendingRemoval()) continue;
      component->created_ = true;
      component->OnCreate();
    }
  }
}

void Engine::Destroy(GameObject& object, double delay) {
  if (delay > 0.0) {
    // The id is kept instead of a pointer because the object may be removed by other means before
    // the delay ends; the lookup then finds nothing. With game time 10 and delay 2, it goes at the
    // first flush where game time has reached 12.
    delayedRemovals_.push_back({object.Id(), clock_.gameTime + delay});
    return;
  }
  MarkForRemoval(object);
}

void Engine::MarkForRemoval(GameObject& object) {
  object.pendingRemoval_ = true;
  removalsPending_ = true;
  for (GameObject* child : object.children_) MarkForRemoval(*child);
}

void Engine::FlushRemovals() {
  const auto now = clock_.gameTime;
  for (const auto& removal : delayedRemovals_) {
    if (removal.due <= now) {
      if (GameObject* object = FindById(removal.id)) MarkForRemoval(*object);
    }
  }
  std::erase_if(delayedRemovals_, [now](const DelayedRemoval& removal) { return removal.due <= now; });

  // Destruction hooks may ask for more removals; keep going until none are left.
  while (removalsPending_) {
    // Cleared before the hooks run, so a Destroy from inside OnDestroy sets it again and earns
    // another pass.
    removalsPending_ = false;
    std::vector<GameObject*> doomed;
    for (const auto& object : objects_) {
      if (object->pendingRemoval_) doomed.push_back(object.get());
    }
    // All hooks of a pass run before anything is erased, so doomed objects can still reach one
    // another.
    for (GameObject* object : doomed) {
      for (const auto& component : object->components_) {
        if (component->created_) component->OnDestroy();
      }
    }
    // One sweep of the waiting lists per pass keeps removing many objects linear.
    std::unordered_set<const Component*> gone;
    for (GameObject* object : doomed) Erase(*object, gone);
    auto isGone = [&gone](Component* component) { return gone.contains(component); };
    // The waiting lists hold raw pointers and must be swept before objects_ lets go of the objects
    // and frees their components.
    std::erase_if(pendingStarts_, isGone);
    std::erase_if(pendingCreates_, isGone);
    const std::unordered_set<GameObject*> erased(doomed.begin(), doomed.end());
    std::erase_if(objects_, [&erased](const auto& object) { return erased.contains(object.get()); });
  }
}

// Cuts every tie to the object but does not free it; FlushRemovals does that afterwards. Clearing
// each child's parent_ keeps a child erased later in the pass from reaching back to this object.
void Engine::Erase(GameObject& object, std::unordered_set<const Component*>& gone) {
  object.removed_.Raise();
  for (const auto& system : systems_) system->ObjectRemoved(object);
  for (const auto& component : object.components_) {
    invokes_.CancelAll(*component);
    routines_.StopAll(*component);
    gone.insert(component.get());
  }
  if (object.parent_) object.parent_->DetachChild(&object);
  for (GameObject* child : object.children_) child->parent_ = nullptr;
  object.children_.clear();
  byId_.erase(object.id_);
}

// Unlike the tag and name searches, this also returns inactive objects and those already marked
// for removal.
GameObject* Engine::FindById(std::uint64_t id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

bool Engine::IsFindable(const GameObject& object, bool includeInactive) const {
  return !object.PendingRemoval() && (includeInactive || object.ActiveInHierarchy());
}

GameObject* Engine::FindWithTag(std::string_view tag, bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->Tag() == tag && IsFindable(*object, includeInactive)) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->Tag() == tag && IsFindable(*object, includeInactive)) found.push_back(object.get());
  }
  return found;
}

GameObject* Engine::FindByName(std::string_view name, bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->Name() == name && IsFindable(*object, includeInactive)) return object.get();
  }
  return nullptr;
}

// Only routines stop here; delayed calls are left in their scheduler.
void Engine::ObjectDeactivated(GameObject& object) {
  for (const auto& component : object.components_) routines_.StopAll(*component);
  for (GameObject* child : object.children_) ObjectDeactivated(*child);
}

// ---- templates and scenes --------------------------------------------------------------------

Template& Engine::AddTemplate(Template recipe) {
  // A deque keeps references to its elements valid as more are added at the end, so the returned
  // one lasts until ReplaceScene clears the templates.
  templates_.push_back(std::move(recipe));
  return templates_.back();
}

Template* Engine::FindTemplate(std::string_view name) {
  const auto found = std::find_if(templates_.begin(), templates_.end(),
                                  [name](const Template& recipe) { return recipe.name == name; });
  return found == templates_.end() ? nullptr : &*found;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : scenes_) names.push_back(name);
  return names;
}

// Call this between steps: it frees objects at once, while hook passes rely on an object count
// taken when they began.
void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log("unknown scene " + std::string(name));
    return;
  }
  // The copy matters because the view may point into text that the replacement destroys, such as
  // an object's name.
  ReplaceScene(std::string(name));
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = std::string(name);
  load->requestedInFrame = clock_.frame;
  if (!HasScene(name)) {
    Log("unknown scene " + load->scene);
    load->failed = true;
    return load;
  }
  pendingLoads_.push_back(load);
  return load;
}

void Engine::ActivatePendingScene() {
  // Loads finish one per frame, in the order they were asked for.
  if (pendingLoads_.empty() || pendingLoads_.front()->requestedInFrame >= clock_.frame) return;
  // This copy keeps the load, and the name passed by reference below, alive after the queue entry
  // is gone.
  auto load = pendingLoads_.front();
  pendingLoads_.erase(pendingLoads_.begin());
  ReplaceScene(load->scene);
  load->done = true;
}

// The name must be registered, since the lookup below is not checked; both callers test HasScene
// first. The old scene is flushed before templates are cleared and the builder runs, so old and
// new objects do not mix.
void Engine::ReplaceScene(const std::string& name) {
  for (const auto& object : objects_) {
    if (!object->Persistent()) MarkForRemoval(*object);
  }
  FlushRemovals();
  templates_.clear();
  for (const auto& system : systems_) system->SceneChanged(*this);
  activeScene_ = name;
  if (sceneTrace_) sceneTrace_(name);
  const SceneBuilder builder = scenes_.find(name)->second;  // a copy: the builder may register scenes
  BeginCreation();
  builder(*this);
  EndCreation();
}

// ---- clocks and the loop ---------------------------------------------------------------------

void Engine::SetTimeScale(float scale) { clock_.timeScale = std::max(0.0f, scale); }

template <class Hook>
void Engine::ForEachLiveComponent(Hook hook, Reach reach, bool startedOnly) {
  const bool stepping = reach != Reach::All;
  const bool fixed = reach == Reach::FixedSteppers;
  // Objects and components made during the pass wait for the next one.
  const std::size_t objectCount = objects_.size();
  // Indexing is deliberate: a hook may add objects and reallocate the vector, which would break
  // iterators. The count stays valid because removals during a pass are only flagged.
  for (std::size_t i = 0; i < objectCount; ++i) {
    GameObject& object = *objects_[i];
    if (stepping && !object.MayStepAny(fixed)) continue;
    if (object.PendingRemoval() || !object.ActiveInHierarchy()) continue;
    const std::size_t componentCount = object.components_.size();
    // Removal is checked again before each component, but activity only once per object, so
    // deactivating it midway does not spare its remaining components.
    for (std::size_t j = 0; j < componentCount && !object.PendingRemoval(); ++j) {
      if (stepping && !object.MayStep(j, fixed)) continue;
      Component& component = *object.components_[j];
      if (component.enabled_ && component.created_ && (component.started_ || !startedOnly)) hook(component);
    }
  }
}

void Engine::RunPendingStarts() {
  std::vector<Component*> ready;
  std::erase_if(pendingStarts_, [&ready](Component* component) {
    const GameObject& object = component->gameObject();
    // Components not yet created, switched off or inactive stay in the list and are tried again at
    // the next call.
    if (!component->created_ || !component->enabled_ || !object.ActiveInHierarchy()) return false;
    if (!object.PendingRemoval()) ready.push_back(component);
    return true;
  });
  // Hooks run after the list has been filtered, because OnStart may add components and so append
  // to that list. An earlier hook may also have doomed a later entry, hence the second check.
  for (Component* component : ready) {
    if (component->gameObject().PendingRemoval()) continue;
    component->started_ = true;
    component->OnStart();
  }
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += clock_.frameTime;
  clock_.inFixedStep = true;
  // Leftover time carries over: a 0.05 s frame with a 0.02 s step runs two steps and keeps about
  // 0.01 s. The test for a positive step prevents an endless loop.
  while (fixedAccumulator_ >= clock_.fixedStep && clock_.fixedStep > 0.0) {
    fixedAccumulator_ -= clock_.fixedStep;
    clock_.fixedTime += clock_.fixedStep;
    ForEachLiveComponent([](Component& component) { component.OnFixedUpdate(); }, Reach::FixedSteppers);
    for (const auto& system : systems_) system->FixedStep(*this, clock_.fixedStep);
    FlushRemovals();
  }
  clock_.inFixedStep = false;
}

void Engine::DispatchInput() {
  input_.BeginFrame();
  for (const InputEvent& event : input_.TakeQueue()) DispatchEvent(event);
}

void Engine::DispatchEvent(const InputEvent& event) {
  using Type = InputEvent::Type;
  bool used = false;
  // Systems are asked in the order they were added, and the first to use the event hides it from
  // the rest. Quit and focus events still take effect below when used.
  for (const auto& system : systems_) {
    if (system->HandleInput(*this, event)) {
      used = true;
      break;
    }
  }
  // A press or key taken by a control (a focus move, a key that presses a control) does not count
  // as held; its release always counts.
  if (!(used && (event.type == Type::PointerDown || event.type == Type::KeyDown))) input_.Apply(event);
  if (event.type == Type::Quit) quitRequested_ = true;
  if (event.type == Type::FocusLost || event.type == Type::FocusGained) {
    SendFocus(event.type == Type::FocusGained);
  }
}

void Engine::SendAppQuit() {
  // App events reach components made this frame too, started or not.
  ForEachLiveComponent([](Component& component) { component.OnAppQuit(); }, Reach::All, false);
}

void Engine::SendFocus(bool hasFocus) {
  ForEachLiveComponent([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); }, Reach::All,
                       false);
}

void Engine::Step(double realSeconds) {
  const std::vector<InputEvent> fromOutside = input_.TakeFromOutside();
  for (const auto& system : systems_) system->FrameStarted(*this, realSeconds, fromOutside);
  input_.insideFrame_ = true;
  // The counter must rise before the pending scene is looked at, since a load waits for a frame
  // later than its request.
  ++clock_.frame;
  ActivatePendingScene();

  clock_.unscaledFrameTime = realSeconds;
  clock_.realTime += realSeconds;
  // The cap applies before the scale: a 2 s stall at scale 0.5 adds about 0.167 game seconds,
  // while real time gains the full 2.
  clock_.frameTime = std::min(realSeconds, config_.maxFrameTime) * static_cast<double>(clock_.timeScale);
  clock_.gameTime += clock_.frameTime;

  RunPendingStarts();
  RunFixedSteps();
  DispatchInput();
  // Gives components made by fixed steps or input their OnStart before this frame's OnUpdate pass,
  // which skips those not started.
  RunPendingStarts();
  ForEachLiveComponent([](Component& component) { component.OnUpdate(); }, Reach::FrameSteppers);
  invokes_.RunDue();
  routines_.ResumeDue();
  // Flushing before drawing means objects destroyed this frame are gone when the systems draw.
  FlushRemovals();
  for (const auto& system : systems_) system->Draw(*this);
  routines_.ResumeEndOfFrame();
  FlushRemovals();
  input_.insideFrame_ = false;
}

}  // namespace plat
