/*
 * Hands encoded records from the game's thread to one background thread through a single slot,
 * `waiting_`, guarded by `mutex_` together with the two flags and the list of problems. One
 * condition variable serves both directions: it wakes the thread for a new record or for the end,
 * and wakes Wait when a write is over.
 */
#include "core/save/SaveWriter.h"

#include <system_error>
#include <utility>

SaveWriter::SaveWriter(SaveFile file) : file_(std::move(file)) {
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {  // no threads here (a browser build without them): write inline
  }
}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SaveWriter::Submit(std::vector<std::uint8_t> record) {
  if (!thread_.joinable()) {
    WriteOne(record);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(record);
  }
  changed_.notify_all();
}

void SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::vector<std::string> SaveWriter::TakeProblems() {
  const std::lock_guard lock(mutex_);
  return std::exchange(problems_, {});
}

// Ends only when nothing waits, so the record handed over last is always written.
void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    std::vector<std::uint8_t> record = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    // The lock is off during the write, so Submit can refill the slot meanwhile and WriteOne can
    // take the same non-recursive mutex to note a problem. `writing_` keeps Wait from returning in
    // this gap, when the slot is already empty.
    lock.unlock();
    WriteOne(record);
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

void SaveWriter::WriteOne(const std::vector<std::uint8_t>& record) {
  const SaveWriteResult written = file_.WriteBytes(record);
  if (written) return;
  const std::lock_guard lock(mutex_);
  problems_.push_back(written.error);
}
