#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The file-system steps of a crash-safe file: reading a regular file without waiting on a FIFO or
// a device, writing bytes to a fresh temporary file beside a target and renaming it over the
// target, renaming without replacing anything, and flushing renames to the disk. Errors are errno
// values (0 for none) or texts that say what went wrong; what a file means is the caller's.
class AtomicFile {
 public:
  static constexpr std::string_view kTempInfix = ".tmp-";
  static constexpr std::size_t kTempLetters = 6;  // after the infix: six letters or digits

  // Which file is at a path: two paths that give the same one lead to one file, and a file renamed
  // over the path gives another.
  struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
  };

  enum class ReadState : std::uint8_t { Read, Missing, TooLarge, Unusable };
  struct ReadResult {
    ReadState state = ReadState::Missing;
    std::vector<std::uint8_t> bytes;  // when Read
    std::string error;                // when Unusable: why, e.g. "it is a folder"
    std::optional<FileId> id;         // when Read: the file that was read
  };

  // Reads a whole regular file of at most `maxBytes`. Looks before it opens: opening a FIFO or a
  // device can wait or have effects of its own. A link is followed; a link to nowhere is Missing.
  static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes);

  // Writes `bytes` to a new temporary file beside `target` (the target's name, the infix and six
  // letters; made exclusively, never through a link), with the target's permissions when it
  // exists, and flushes it to the disk. None, with `error` set, when the target exists and is no
  // regular file or the temporary file cannot be made or written (it is removed then).
  static std::optional<std::filesystem::path> WriteTempBeside(const std::filesystem::path& target,
                                                              std::span<const std::uint8_t> bytes, std::string& error);
  // Renames `temp` over `target` and flushes the rename; the temporary file is removed when that
  // fails. An empty text on success, otherwise why not.
  static std::string Replace(const std::filesystem::path& temp, const std::filesystem::path& target);
  // Renames `from` to `to` only when nothing is at `to`: 0, or the errno (EEXIST when `to` is taken).
  static int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
  // Makes a rename in the file's folder durable; a file system that cannot flush a folder has
  // done the rename all the same.
  static void SyncFolder(const std::filesystem::path& file);

  // The file the path leads to once links are followed (the path itself when it is no link, and
  // the last link's target when that is missing).
  static std::filesystem::path LinkTarget(const std::filesystem::path& path);
  // The folder a path names a file in ("." for a bare name).
  static std::filesystem::path FolderOf(const std::filesystem::path& path);

  // Which file is at a path (links followed), see FileId; none when nothing is there.
  static std::optional<FileId> IdOf(const std::filesystem::path& path);

  // True when anything (a link too, even a broken one) is at the path.
  static bool Exists(const std::filesystem::path& path);
  // Removes what is at the path when it is a regular file (never a link or a folder).
  static void RemoveIfRegularFile(const std::filesystem::path& path);
  static void Remove(const std::filesystem::path& path);
  // True for the names of the temporary files beside `target`.
  static bool IsTempName(const std::filesystem::path& target, std::string_view name);

  static std::string ErrorText(int error);
};

}  // namespace plat
