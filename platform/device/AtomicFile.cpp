/*
 * Built on POSIX calls and without shared state: what one step learns is handed to the next as a
 * path, an id or an errno. A safe write goes through WriteTempBeside, which leaves a complete and
 * flushed file beside the target, and then Replace, which renames it into place and flushes the
 * folder. Until that rename the target keeps its old content. Read does the opposite trip and also
 * reports the id of the very file it opened.
 */
#include "platform/device/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace plat {
namespace {

namespace fs = std::filesystem;

// Completes a sentence that starts with "it is". A link seen through lstat gets the last text, and
// so would a regular file, so callers test S_ISREG first.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

// Reads a whole file; the errno of a failure otherwise (EFBIG past `maxBytes`).
int ReadAll(int fd, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    // Counts the bytes really read rather than a size reported earlier, so a growing file stays
    // bounded too. With a limit of 20000, a chunk of 16384 and one of 3616 pass; one byte more
    // gives EFBIG.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return EFBIG;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

// Writes all bytes; the errno of a failure otherwise.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // A write may take fewer bytes than it was given; the loop goes on with the rest.
    bytes = bytes.subspan(static_cast<std::size_t>(put));
  }
  return 0;
}

// Links followed to the target before giving up (the system's own limit).
constexpr int kMostLinks = 40;

// An inode number is unique only within its device, so the id needs both.
AtomicFile::FileId IdFrom(const struct stat& found) {
  return {static_cast<std::uint64_t>(found.st_dev), static_cast<std::uint64_t>(found.st_ino)};
}

}  // namespace

fs::path AtomicFile::FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

fs::path AtomicFile::LinkTarget(const fs::path& path) {
  fs::path at = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(at, error)) return at;
    const fs::path next = fs::read_symlink(at, error);
    if (error) return at;
    // A relative link counts from the folder that holds it, not from the working folder: /a/save
    // linking to ../b/save leads to /a/../b/save.
    at = next.is_absolute() ? next : FolderOf(at) / next;
  }
  // A loop of links ends here, with a path that is still a link; WriteTempBeside refuses such a
  // target.
  return at;
}

std::optional<AtomicFile::FileId> AtomicFile::IdOf(const fs::path& path) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return std::nullopt;
  return IdFrom(found);
}

std::string AtomicFile::ErrorText(int error) { return std::strerror(error); }

AtomicFile::ReadResult AtomicFile::Read(const fs::path& path, std::size_t maxBytes) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) {
    const int error = errno;
    if (error == ENOENT) return {ReadState::Missing, {}, {}, {}};
    return {ReadState::Unusable, {}, "it cannot be reached: " + ErrorText(error), {}};
  }
  if (!S_ISREG(found.st_mode)) return {ReadState::Unusable, {}, "it is " + KindOf(found.st_mode), {}};
  // The path may have changed since the stat above. O_NONBLOCK keeps the open from waiting if a
  // FIFO is there now, and O_NOCTTY keeps a terminal from becoming the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {ReadState::Missing, {}, {}, {}};
    return {ReadState::Unusable, {}, "it cannot be opened: " + ErrorText(errno), {}};
  }
  ReadResult read{ReadState::Read, {}, {}, {}};
  // Looks again through the descriptor, which can no longer change to another file. This also
  // refills `found`, so the id below belongs to the file whose bytes were read.
  const int error = ::fstat(fd, &found) != 0 ? errno : (S_ISREG(found.st_mode) ? ReadAll(fd, read.bytes, maxBytes) : EINVAL);
  ::close(fd);
  if (error == EFBIG) return {ReadState::TooLarge, {}, {}, {}};
  if (error != 0) return {ReadState::Unusable, {}, "it cannot be read: " + ErrorText(error), {}};
  read.id = IdFrom(found);
  return read;
}

std::optional<fs::path> AtomicFile::WriteTempBeside(const fs::path& target, std::span<const std::uint8_t> bytes,
                                                    std::string& error) {
  struct stat existing {};
  // lstat does not follow a link, so a link at the target is refused instead of being replaced by
  // a plain file. LinkTarget gives the path to write when the target is a link.
  const bool exists = ::lstat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    error = "it is " + KindOf(existing.st_mode) + ", not replaced";
    return std::nullopt;
  }
  // mkostemp overwrites the six X's in this buffer, so afterwards `name` is the real path, such as
  // save.dat.tmp-Ab3xY9.
  std::string name = target.string() + std::string(kTempInfix) + std::string(kTempLetters, 'X');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // O_CREAT | O_EXCL: never an existing file or a link
  if (fd < 0) {
    error = "cannot make a temporary file beside " + target.string() + ": " + ErrorText(errno);
    return std::nullopt;
  }
  // Each step from here runs only while none has failed, so `failed` keeps the first errno. The
  // mask drops the file type bits from the mode.
  int failed = exists && ::fchmod(fd, existing.st_mode & 07777) != 0 ? errno : 0;  // keeps the file's permissions
  if (failed == 0) failed = WriteAll(fd, bytes);
  // The bytes must reach the disk before the rename, or a crash could leave the target's name on
  // an incomplete file.
  if (failed == 0 && ::fsync(fd) != 0) failed = errno;
  if (::close(fd) != 0 && failed == 0) failed = errno;
  if (failed == 0) return fs::path(name);
  ::unlink(name.c_str());
  error = "cannot write " + name + ": " + ErrorText(failed);
  return std::nullopt;
}

std::string AtomicFile::Replace(const fs::path& temp, const fs::path& target) {
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved first, because the unlink may change errno.
    const int error = errno;
    ::unlink(temp.c_str());
    return "cannot rename " + temp.string() + " over " + target.string() + ": " + ErrorText(error);
  }
  SyncFolder(target);
  return {};
}

int AtomicFile::RenameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two mean that the file system or the kernel does not know the flag, so the other ways
  // are tried. Any other errno, EEXIST among them, is the answer.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A file system without an exclusive rename: a hard link is exclusive too.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != ENOTSUP) return errno;
  // Reached where hard links are not supported: a plain rename would replace what is at `to`, so
  // look first.
  if (Exists(to)) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void AtomicFile::SyncFolder(const fs::path& file) {
  // A rename changes the folder's entries, which flushing the file itself does not cover.
  const int fd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool AtomicFile::Exists(const fs::path& path) {
  struct stat found {};
  return ::lstat(path.c_str(), &found) == 0;
}

void AtomicFile::RemoveIfRegularFile(const fs::path& path) {
  struct stat found {};
  if (::lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode)) ::unlink(path.c_str());
}

void AtomicFile::Remove(const fs::path& path) { ::unlink(path.c_str()); }

// `name` is a bare file name, not a path. For save.dat, save.dat.tmp-Ab3xY9 matches, while
// save.dat.tmp-Ab3 is too short.
bool AtomicFile::IsTempName(const fs::path& target, std::string_view name) {
  const std::string prefix = target.filename().string() + std::string(kTempInfix);
  if (name.size() != prefix.size() + kTempLetters || !name.starts_with(prefix)) return false;
  for (const char c : name.substr(prefix.size())) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace plat
