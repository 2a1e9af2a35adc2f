#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace plat {

// Claims a folder for one process at a time: the game holds the folders of its save while it runs,
// so a second game on the same save (which would write back its own older record) and the save
// tool can see that it is taken. An advisory lock on the folder itself (flock), so nothing is added
// to the folder, and the system lets go of it when the process ends however it ends.
class FolderLock {
 public:
  // Held: this object holds the folder. TakenElsewhere: another process (or another lock in this
  // one) holds it. Unavailable: the folder cannot be locked at all (it cannot be opened, or its
  // file system refuses locks), so nobody can tell whether another game uses it.
  enum class State : std::uint8_t { Held, TakenElsewhere, Unavailable };

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // When Unavailable: why, e.g. "Permission denied".
  const std::string& Why() const { return why_; }
  // True when `folder` is the very folder this lock is on (whatever path leads to it).
  bool IsOn(const std::filesystem::path& folder) const;

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string why_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace plat
