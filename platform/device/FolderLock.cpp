/*
 * Takes an flock on an open folder and keeps the descriptor for as long as the lock is held, since
 * closing it lets go. The constructor does all the locking and leaves either Held with an open
 * descriptor or another state with none.
 */
#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace plat {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat found {};
  if (fd_ < 0 || ::fstat(fd_, &found) != 0) {
    why_ = std::strerror(errno);
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    return;
  }
  device_ = found.st_dev;
  inode_ = found.st_ino;
  int locked = 0;
  do {
    // LOCK_NB makes a taken folder fail at once with EWOULDBLOCK instead of waiting for its
    // holder.
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::TakenElsewhere : State::Unavailable;
  why_ = std::strerror(errno);
  ::close(std::exchange(fd_, -1));
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The source gives up its descriptor, so its destructor cannot close it and release the lock.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(other.state_),
      why_(std::move(other.why_)),
      device_(other.device_),
      inode_(other.inode_) {}

bool FolderLock::IsOn(const std::filesystem::path& folder) const {
  struct stat found {};
  return fd_ >= 0 && ::stat(folder.c_str(), &found) == 0 && found.st_dev == device_ && found.st_ino == inode_;
}

}  // namespace plat
