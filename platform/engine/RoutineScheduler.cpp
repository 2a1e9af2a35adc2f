/*
 * Owns the coroutine handles of started routines and resumes each when its recorded wait is over.
 * Start runs a routine to its first wait; later passes check that wait and resume it from there.
 * Stopping only marks an entry, and Sweep destroys marked or finished ones once no resume or pass
 * is in progress.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Signal.h"

namespace plat {

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) entry->handle.destroy();
}

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
  auto handle = routine.Release();
  if (!handle) return;
  // Must come before the first resume, since the awaiters read the frame and times through this
  // pointer.
  handle.promise().clock = &clock_;
  // Each entry has its own allocation, so a reference to it stays valid when a resumed routine
  // starts another and the vector grows.
  entries_.push_back(std::make_unique<Entry>(Entry{&owner, std::move(name), handle}));
  Resume(*entries_.back());
  Sweep();
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  for (auto& entry : entries_) {
    if (entry->owner == &owner && entry->name == name) entry->stopped = true;
  }
  Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& entry : entries_) {
    if (entry->owner == &owner) entry->stopped = true;
  }
  Sweep();
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return entry->owner == &owner && entry->name == name && !entry->stopped && !entry->handle.done();
  });
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
  const WaitRequest& wait = entry.handle.promise().wait;
  // A wait begun in frame 7 is not due before frame 8, even with zero seconds or a condition that
  // already holds.
  if (clock_.frame <= wait.suspendedInFrame) return false;
  switch (wait.kind) {
    case WaitRequest::Kind::NextFrame: return true;
    case WaitRequest::Kind::GameSeconds: return clock_.gameTime >= wait.deadline;
    case WaitRequest::Kind::RealSeconds: return clock_.realTime >= wait.deadline;
    case WaitRequest::Kind::Condition: return !wait.condition || wait.condition();
    // If the count was 2 when the wait began, a raise makes it 3 and the wait is due.
    case WaitRequest::Kind::Signal: return wait.signal->raised > wait.raisedBefore || wait.signal->ended;
    case WaitRequest::Kind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.running = true;
  ++busy_;
  entry.handle.resume();
  --busy_;
  entry.running = false;
}

template <class Pick>
void RoutineScheduler::ResumeWhere(Pick pick) {
  // Routines started while this runs are not resumed in the same pass.
  const std::size_t count = entries_.size();
  // Keeps a Start or Stop made by a resumed routine from sweeping, so the indexes below stay
  // valid.
  ++busy_;
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.stopped && !entry.handle.done() && pick(entry)) Resume(entry);
  }
  --busy_;
  Sweep();
}

void RoutineScheduler::ResumeDue() {
  ResumeWhere([this](const Entry& entry) { return IsDue(entry); });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeWhere([](const Entry& entry) {
    return entry.handle.promise().wait.kind == WaitRequest::Kind::EndOfFrame;
  });
}

void RoutineScheduler::Sweep() {
  if (busy_ > 0) return;
  // A routine that stops itself is destroyed only once it has suspended.
  std::erase_if(entries_, [](const auto& entry) {
    const bool finished = !entry->running && (entry->stopped || entry->handle.done());
    if (finished) entry->handle.destroy();
    return finished;
  });
}

}  // namespace plat
