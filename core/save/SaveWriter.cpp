/*
 * Passes records from the game to one writing thread through a single slot, waiting_, guarded by
 * mutex_. Submit fills the slot, Run empties it and calls WriteOne with the mutex released, and
 * Wait sleeps until the slot and writing_ are both clear. Both sides sleep on the same condition
 * variable, so wakeups use notify_all.
 */
#include "core/save/SaveWriter.h"

#include <system_error>
#include <utility>

SaveWriter::SaveWriter(SaveFile file, std::optional<FileId> loaded) : file_(std::move(file)), ours_(loaded) {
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
    // Set under the same lock that empties the slot, so Wait cannot return while a record is in
    // hand but not yet written.
    writing_ = true;
    // WriteOne locks mutex_ itself through Lost and Report, so keeping it here would deadlock.
    lock.unlock();
    WriteOne(record);
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

bool SaveWriter::Lost() {
  const std::lock_guard lock(mutex_);
  return lost_;
}

void SaveWriter::WriteOne(const std::vector<std::uint8_t>& record) {
  if (Lost()) return;
  // With ours_ empty, a file found at the path counts as another one, because a filled optional
  // never equals an empty one.
  if (const std::optional<FileId> there = file_.Id(); there && there != ours_) {
    {
      const std::lock_guard lock(mutex_);
      lost_ = true;
    }
    Report("it is no longer the file this game loaded (its folder was moved or replaced, or the file was), "
           "and this game is not saved from now on");
    return;
  }
  std::string error;
  const std::optional<std::filesystem::path> temp = file_.WriteTemp(record, error);
  if (!temp) return Report(error);
  const std::optional<FileId> fresh = plat::AtomicFile::IdOf(*temp);  // the rename keeps it
  const SaveWriteResult written = file_.ReplaceWithTemp(*temp);
  if (!written) return Report(written.error);
  // Updated only after the replace succeeded; a failed write leaves the old identity to compare
  // with next time.
  ours_ = fresh;
}

void SaveWriter::Report(std::string problem) {
  const std::lock_guard lock(mutex_);
  problems_.push_back(std::move(problem));
}
