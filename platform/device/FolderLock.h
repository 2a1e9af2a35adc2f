#pragma once

#include <filesystem>

namespace plat {

// Claims a folder for one process at a time: the game holds its save folder while it runs, so a
// second game on the same folder (which would write back its own older record) and the save tool
// can see that it is taken. An advisory lock on the folder itself (flock), so nothing is added to
// the folder, and the system lets go of it when the process ends however it ends.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // True when another process (or another lock in this one) holds the folder. Where the file
  // system cannot lock at all, the folder counts as free.
  bool TakenElsewhere() const { return takenElsewhere_; }

 private:
  int fd_ = -1;
  bool takenElsewhere_ = false;
};

}  // namespace plat
