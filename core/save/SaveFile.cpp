#include "core/save/SaveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>
#include <vector>

#include "core/save/SaveStream.h"
#include "platform/engine/Log.h"

namespace {

namespace fs = std::filesystem;

// A save file is about 3 kB; anything this large is not one, and is not read into memory.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
// Links followed to the target before giving up (the system's own limit).
constexpr int kMostLinks = 40;
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::size_t kTempLetters = 6;  // mkstemp's XXXXXX
constexpr int kMostDamagedNames = 100;

std::string ErrorText(int error) { return std::strerror(error); }

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

// Reads a whole file; the errno of a failure otherwise.
int ReadAll(int fd, std::vector<std::uint8_t>& bytes) {
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    if (bytes.size() + static_cast<std::size_t>(got) > kMaxFileBytes) return EFBIG;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

// Writes all bytes; the errno of a failure otherwise.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    bytes = bytes.subspan(static_cast<std::size_t>(put));
  }
  return 0;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Makes a rename in the folder durable. Some file systems cannot flush a folder; the rename
// itself has been done either way, so a failure here changes nothing.
void SyncFolder(const fs::path& file) {
  const int fd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Renames `from` to `to` only when nothing is at `to`; 0, or the errno (EEXIST when `to` is taken).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A file system without an exclusive rename: a hard link is exclusive too.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM && errno != ENOTSUP) return errno;
  struct stat taken {};
  if (::lstat(to.c_str(), &taken) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

fs::path SaveFile::Target() const {
  fs::path at = path_;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(at, error)) return at;
    const fs::path next = fs::read_symlink(at, error);
    if (error) return at;
    at = next.is_absolute() ? next : FolderOf(at) / next;
  }
  return at;
}

fs::path SaveFile::DamagedPath() const {
  fs::path damaged = Target();
  damaged += ".damaged";
  return damaged;
}

bool SaveFile::IsTempName(const fs::path& target, std::string_view name) {
  const std::string prefix = target.filename().string() + std::string(kTempInfix);
  if (name.size() != prefix.size() + kTempLetters || !name.starts_with(prefix)) return false;
  for (const char c : name.substr(prefix.size())) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

SaveFileRead SaveFile::Read() const {
  // Looked at before it is opened: opening a FIFO or a device can wait or have effects of its own.
  struct stat found {};
  if (::stat(path_.c_str(), &found) != 0) {
    const int error = errno;
    if (error == ENOENT) return {SaveFileState::Missing, std::nullopt, {}, {}};  // also a link to nowhere yet
    return {SaveFileState::Unusable, std::nullopt, "it cannot be reached: " + ErrorText(error), {}};
  }
  if (!S_ISREG(found.st_mode)) return {SaveFileState::Unusable, std::nullopt, "it is " + KindOf(found.st_mode), {}};
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {SaveFileState::Missing, std::nullopt, {}, {}};
    return {SaveFileState::Unusable, std::nullopt, "it cannot be opened: " + ErrorText(errno), {}};
  }
  std::vector<std::uint8_t> bytes;
  int error = ::fstat(fd, &found) != 0 ? errno : (S_ISREG(found.st_mode) ? ReadAll(fd, bytes) : EINVAL);
  ::close(fd);
  if (error == EFBIG) return {SaveFileState::Damaged, std::nullopt, "it is larger than any save", {}};
  if (error != 0) return {SaveFileState::Unusable, std::nullopt, "it cannot be read: " + ErrorText(error), {}};
  SaveDecodeResult decoded = SaveStream::Decode(bytes);
  if (!decoded.data) return {SaveFileState::Damaged, std::nullopt, std::move(decoded.error), {}};
  return {SaveFileState::Loaded, std::move(decoded.data), {}, {}};
}

SaveFileRead SaveFile::Load() const {
  RemoveLeftoverTemps();
  SaveFileRead read = Read();
  if (read.state == SaveFileState::Damaged) read.keptAs = MoveAside(read.error);
  if (read.state == SaveFileState::Unusable) {
    plat::Log("Save file " + path_.string() + " cannot be used (" + read.error +
              "); it is left as it is and this game is not saved");
  }
  return read;
}

SaveWriteResult SaveFile::Write(const SaveData& data) const {
  try {
    return WriteBytes(SaveStream::Encode(data));
  } catch (const std::exception& error) {  // out of memory while encoding
    return {std::string("the record could not be encoded: ") + error.what()};
  }
}

SaveWriteResult SaveFile::WriteBytes(std::span<const std::uint8_t> bytes) const {
  std::string error;
  const std::optional<fs::path> temp = WriteTemp(bytes, error);
  if (!temp) return {error};
  return ReplaceWithTemp(*temp);
}

SaveWriteResult SaveFile::Create(const SaveData& data) const {
  struct stat found {};
  if (::lstat(path_.c_str(), &found) == 0) return {path_.string() + " exists already"};
  std::string error;
  const std::optional<fs::path> temp = WriteTemp(SaveStream::Encode(data), error);
  if (!temp) return {error};
  if (const int failed = RenameNoReplace(*temp, path_); failed != 0) {
    ::unlink(temp->c_str());
    return {failed == EEXIST ? path_.string() + " exists already" : "cannot make " + path_.string() + ": " + ErrorText(failed)};
  }
  SyncFolder(path_);
  return {};
}

std::optional<fs::path> SaveFile::WriteTemp(std::span<const std::uint8_t> bytes, std::string& error) const {
  const fs::path target = Target();
  struct stat existing {};
  const bool exists = ::lstat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    error = "it is " + KindOf(existing.st_mode) + ", not replaced";
    return std::nullopt;
  }
  std::string name = target.string() + std::string(kTempInfix) + std::string(kTempLetters, 'X');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // O_CREAT | O_EXCL: never an existing file or a link
  if (fd < 0) {
    error = "cannot make a temporary file beside " + target.string() + ": " + ErrorText(errno);
    return std::nullopt;
  }
  int failed = exists && ::fchmod(fd, existing.st_mode & 07777) != 0 ? errno : 0;  // keeps the file's permissions
  if (failed == 0) failed = WriteAll(fd, bytes);
  if (failed == 0 && ::fsync(fd) != 0) failed = errno;
  if (::close(fd) != 0 && failed == 0) failed = errno;
  if (failed == 0) return fs::path(name);
  ::unlink(name.c_str());
  error = "cannot write " + name + ": " + ErrorText(failed);
  return std::nullopt;
}

SaveWriteResult SaveFile::ReplaceWithTemp(const fs::path& temp) const {
  const fs::path target = Target();
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return {"cannot rename " + temp.string() + " over " + target.string() + ": " + ErrorText(error)};
  }
  SyncFolder(target);
  return {};
}

// Our own leftovers only: regular files of our temporary pattern beside the target, and the one
// fixed temporary name that earlier versions wrote beside the save. Folders and links are left.
void SaveFile::RemoveLeftoverTemps() const {
  const auto removeIfFile = [](const fs::path& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode)) ::unlink(path.c_str());
  };
  fs::path legacy = path_;
  legacy += ".tmp";
  removeIfFile(legacy);
  const fs::path target = Target();
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end; entry.increment(error)) {
    if (IsTempName(target, entry->path().filename().string())) removeIfFile(entry->path());
  }
}

// Keeps the damaged file under the first free damaged name; an older damaged file stays too.
fs::path SaveFile::MoveAside(const std::string& why) const {
  const fs::path target = Target();
  int failed = 0;
  for (int n = 1; n <= kMostDamagedNames; ++n) {
    fs::path aside = DamagedPath();
    if (n > 1) aside += "-" + std::to_string(n);
    failed = RenameNoReplace(target, aside);
    if (failed == 0) {
      SyncFolder(target);
      plat::Log("Save file " + path_.string() + " cannot be read (" + why + "); moved aside as " + aside.string() +
                ", starting a new save");
      return aside;
    }
    if (failed != EEXIST && failed != EISDIR && failed != ENOTEMPTY && failed != ENOTDIR) break;
  }
  plat::Log("Save file " + path_.string() + " cannot be read (" + why + ") nor moved aside (" + ErrorText(failed) +
            "); it is left as it is and this game is not saved");
  return {};
}
