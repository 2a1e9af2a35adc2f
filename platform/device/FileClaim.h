#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/FolderLock.h"

namespace plat {

// Claims one file for one process at a time, whatever path leads to it: the folder of the path and,
// when the path is a link, the folder of the file it really leads to, which is the file written.
// So a game whose save links into another folder, a second game whose save links to the same file
// and the save tool pointed at that file itself all meet at one lock. Two saves in one folder share
// their folder's lock.
class FileClaim {
 public:
  using State = FolderLock::State;

  explicit FileClaim(const std::filesystem::path& file);

  State state() const { return state_; }
  // When not Held: the folder another process holds, or the one that cannot be locked.
  const std::filesystem::path& Folder() const { return folder_; }
  // When Unavailable: why the folder cannot be locked.
  const std::string& Why() const { return why_; }

 private:
  void Lock(const std::filesystem::path& folder);

  std::vector<FolderLock> locks_;
  State state_ = State::Held;
  std::filesystem::path folder_;
  std::string why_;
};

}  // namespace plat
