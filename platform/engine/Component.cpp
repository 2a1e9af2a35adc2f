/*
 * Connects a component to the engine that runs it: clock, delayed calls and routines are all
 * reached through owner_, which must be set before any of them is used. Operations live in a map
 * by name, and the scheduler is given the component and the name rather than the function.
 * Cancelling and stopping use the same pair, so equal names on two components stay apart.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace plat {

Engine& Component::engine() const { return owner_->engine(); }
Transform& Component::transform() const { return owner_->transform(); }
const Clock& Component::time() const { return engine().time(); }

// Defining a name a second time replaces the earlier operation.
void Component::DefineOperation(std::string name, std::function<void()> operation) {
  operations_[std::move(name)] = std::move(operation);
}

bool Component::HasOperation(std::string_view name) const { return operations_.find(name) != operations_.end(); }

bool Component::KnowsOperation(std::string_view name, std::string_view use) const {
  if (HasOperation(name)) return true;
  Log(std::string(use) + ": no operation \"" + std::string(name) + "\" on " + owner_->Name());
  return false;
}

bool Component::Call(std::string_view name) {
  const auto found = operations_.find(name);
  // The name is known to be missing here; KnowsOperation() is called for its log line and its
  // false result.
  if (found == operations_.end()) return KnowsOperation(name, "call");
  found->second();
  return true;
}

void Component::Invoke(std::string_view name, double delay) {
  // The name is checked when the call is asked for, not when it falls due, so a misspelt one is
  // logged at once and schedules nothing.
  if (KnowsOperation(name, "Invoke")) engine().invokes().Schedule(*this, std::string(name), delay, 0.0, false);
}

void Component::InvokeRepeating(std::string_view name, double delay, double period) {
  if (KnowsOperation(name, "InvokeRepeating")) {
    engine().invokes().Schedule(*this, std::string(name), delay, period, true);
  }
}

void Component::CancelInvoke(std::string_view name) { engine().invokes().Cancel(*this, name); }
void Component::CancelInvoke() { engine().invokes().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return engine().invokes().IsPending(*this, name); }

void Component::StartRoutine(std::string name, Routine routine) {
  engine().routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { engine().routines().Stop(*this, name); }
void Component::StopAllRoutines() { engine().routines().StopAll(*this); }
bool Component::IsRoutineRunning(std::string_view name) const { return engine().routines().IsRunning(*this, name); }

}  // namespace plat
