#include "platform/device/FileClaim.h"

#include <algorithm>

#include "platform/device/AtomicFile.h"

namespace plat {

FileClaim::FileClaim(const std::filesystem::path& file) {
  Lock(AtomicFile::FolderOf(file));
  if (state_ == State::Held) Lock(AtomicFile::FolderOf(AtomicFile::LinkTarget(file)));
  if (state_ != State::Held) locks_.clear();  // a game that cannot hold all of it holds none of it
}

void FileClaim::Lock(const std::filesystem::path& folder) {
  const auto same = [&folder](const FolderLock& held) { return held.IsOn(folder); };
  if (std::any_of(locks_.begin(), locks_.end(), same)) return;  // a second lock on it would be refused
  FolderLock& lock = locks_.emplace_back(folder);
  if (lock.state() == State::Held) return;
  state_ = lock.state();
  folder_ = folder;
  why_ = lock.Why();
}

}  // namespace plat
