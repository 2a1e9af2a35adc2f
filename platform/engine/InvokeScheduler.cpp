/*
 * Keeps delayed calls in one unsorted list and, in RunDue, picks the earliest due entry again
 * after each call, because a call may add or cancel entries. Cancelling only marks an entry; the
 * marked ones are erased at the end of RunDue.
 */
#include "platform/engine/InvokeScheduler.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace plat {
namespace {
// A repeating call with a tiny period catches up at most this many times in one frame.
constexpr int kMaxCallsPerFrame = 1000;
}  // namespace

void InvokeScheduler::Schedule(Component& owner, std::string name, double delay, double period,
                               bool repeating) {
  entries_.push_back(Entry{&owner, std::move(name), clock_.gameTime + std::max(0.0, delay),
                           std::max(0.0, period), repeating, nextOrder_++, clock_.frame});
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view name) {
  for (auto& entry : entries_) {
    if (entry.owner == &owner && entry.name == name) entry.cancelled = true;
  }
}

void InvokeScheduler::CancelAll(const Component& owner) {
  for (auto& entry : entries_) {
    if (entry.owner == &owner) entry.cancelled = true;
  }
}

bool InvokeScheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.owner == &owner && entry.name == name && !entry.cancelled;
  });
}

// Entries scheduled in the current frame are passed over. The guard counts calls of the whole
// pass, and whatever is left at the limit keeps its due time for a later frame.
InvokeScheduler::Entry* InvokeScheduler::NextDue(int& guard) {
  Entry* best = nullptr;
  for (auto& entry : entries_) {
    if (entry.cancelled || entry.scheduledFrame >= clock_.frame || entry.due > clock_.gameTime) continue;
    if (!best || entry.due < best->due || (entry.due == best->due && entry.order < best->order)) {
      best = &entry;
    }
  }
  return (best && guard++ < kMaxCallsPerFrame) ? best : nullptr;
}

void InvokeScheduler::RunDue() {
  int guard = 0;
  while (Entry* entry = NextDue(guard)) {
    Component* owner = entry->owner;
    const std::string name = entry->name;
    // The next due time builds on the last one, so late frames cause no drift: due 1.0 with period
    // 0.25 at game time 1.6 runs for 1.0, 1.25 and 1.5, then waits for 1.75.
    if (entry->repeating) {
      // A zero period repeats once per frame.
      entry->due = entry->period > 0.0 ? entry->due + entry->period : clock_.gameTime;
      if (entry->period <= 0.0) entry->scheduledFrame = clock_.frame;
    } else {
      // Marked before the call, so the operation can schedule itself again under the same name
      // without losing the new entry.
      entry->cancelled = true;
    }
    owner->Call(name);  // may schedule or cancel: `entry` is not used after this
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace plat
