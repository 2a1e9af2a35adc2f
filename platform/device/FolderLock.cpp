/*
 * The claim lasts as long as the open descriptor: a failed attempt closes it at once, a held one
 * closes in the destructor.
 */
#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace plat {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  int locked = 0;
  do {
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return;
  // Read before close(), which may change errno.
  takenElsewhere_ = errno == EWOULDBLOCK;
  ::close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, so its destructor releases nothing.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), takenElsewhere_(other.takenElsewhere_) {}

}  // namespace plat
