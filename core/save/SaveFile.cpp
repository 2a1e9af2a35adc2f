#include "core/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

#include "core/save/SaveStream.h"
#include "platform/engine/Log.h"

namespace {

// A save file is about 3 kB; anything this large is not one, and is not read into memory.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

std::string ErrorText(int error) { return std::strerror(error); }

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

}  // namespace

SaveFileRead SaveFile::Read() const {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {SaveFileState::Missing, std::nullopt, {}};
    return {SaveFileState::Damaged, std::nullopt, "it cannot be opened: " + ErrorText(errno)};
  }
  std::vector<std::uint8_t> bytes;
  const int error = ReadAll(fd, bytes);
  ::close(fd);
  if (error != 0) return {SaveFileState::Damaged, std::nullopt, "it cannot be read: " + ErrorText(error)};
  SaveDecodeResult decoded = SaveStream::Decode(bytes);
  if (!decoded.data) return {SaveFileState::Damaged, std::nullopt, std::move(decoded.error)};
  return {SaveFileState::Loaded, std::move(decoded.data), {}};
}

SaveFileRead SaveFile::Load() const {
  ::unlink(TempPath().c_str());
  SaveFileRead read = Read();
  if (read.state == SaveFileState::Damaged) MoveAside(read.error);
  return read;
}

bool SaveFile::Write(const SaveData& data) const {
  try {
    return WriteTemp(SaveStream::Encode(data)) && ReplaceWithTemp();
  } catch (const std::exception& error) {  // out of memory while encoding
    return WriteFailed(std::string("the record could not be encoded: ") + error.what(), 0);
  }
}

bool SaveFile::WriteTemp(std::span<const std::uint8_t> bytes) const {
  const std::filesystem::path temp = TempPath();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return WriteFailed("cannot create " + temp.string(), errno);
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  ::unlink(temp.c_str());
  return WriteFailed("cannot write " + temp.string(), error);
}

bool SaveFile::ReplaceWithTemp() const {
  const std::filesystem::path temp = TempPath();
  if (::rename(temp.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return WriteFailed("cannot rename " + temp.string() + " over it", error);
  }
  SyncFolder();
  return true;
}

std::filesystem::path SaveFile::Sibling(std::string_view suffix) const {
  std::filesystem::path sibling = path_;
  sibling += suffix;
  return sibling;
}

void SaveFile::MoveAside(const std::string& why) const {
  const std::filesystem::path damaged = DamagedPath();
  if (::rename(path_.c_str(), damaged.c_str()) != 0) {
    plat::Log("Save file " + path_.string() + " cannot be read (" + why + ") nor moved aside (" +
              ErrorText(errno) + "); starting a new save");
    return;
  }
  SyncFolder();
  plat::Log("Save file " + path_.string() + " cannot be read (" + why + "); moved aside as " +
            damaged.string() + ", starting a new save");
}

// Makes a rename in the folder durable. Some file systems cannot flush a folder; the rename
// itself has been done either way, so a failure here changes nothing.
void SaveFile::SyncFolder() const {
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool SaveFile::WriteFailed(const std::string& what, int error) const {
  plat::Log("Save file " + path_.string() + " not written: " + what + (error != 0 ? ": " + ErrorText(error) : "") +
            "; the file on disk is unchanged");
  return false;
}
