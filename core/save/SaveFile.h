#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/SaveData.h"
#include "platform/device/AtomicFile.h"

// Missing: no file. Damaged: a file whose content is no complete record. Unusable: something that
// cannot be opened or read as a plain file (permission denied, an I/O error, too many open files, a
// folder, a FIFO, a device, a loop of links); it is left exactly as it is.
enum class SaveFileState : std::uint8_t { Loaded, Missing, Damaged, Unusable };

struct SaveFileRead {
  SaveFileState state = SaveFileState::Missing;
  std::optional<SaveData> data;  // when Loaded
  std::string error;             // when Damaged or Unusable: why
  std::filesystem::path keptAs;  // Load(): where a damaged file was moved; empty when it could not be
  std::optional<plat::AtomicFile::FileId> id;  // when Loaded from a file: which file it was
};

// Why a read gave no record, for a message: "`what`: no such file", "`what` is no save file: ...",
// "`what` cannot be used: ..." (empty when it gave one). The save tool and the game's import of a
// chosen file say it alike.
std::string WhyNoRecord(const SaveFileRead& read, std::string_view what);

// What a write did: true when the record is on disk; otherwise why not (the file is unchanged).
struct SaveWriteResult {
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

// The one save file. A write never leaves a half-written file in its place: the stream goes to a
// temporary file of its own beside the file (a fresh, uniquely named one, made exclusively, never
// through a link), is flushed to the disk, and only then renamed over the file, so a kill or power
// loss at any moment leaves either the old or the new complete record, and two writers never share
// a temporary file. A save that is a link is written through it: the temporary file goes beside the
// link's target and replaces the target, so the link keeps leading to the progress. A file that
// cannot be read as a record is kept aside under a free name, never overwritten.
//
// Nothing here writes to the log, so a write may run on a thread of its own: the caller reports.
class SaveFile {
 public:
  static constexpr std::string_view kFileName = "tolvo.games";
  // A save file is about 3 kB; anything larger than this is not one, and is not read into memory.
  static constexpr std::size_t kMostBytes = std::size_t{16} << 20;

  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  // The file the path leads to once links are followed (the path itself when it is no link).
  std::filesystem::path Target() const;
  // The first name a damaged file is kept under; when that is taken, "-2", "-3", ... follow it.
  std::filesystem::path DamagedPath() const;
  // True for the names of our temporary files beside `target`: its name, ".tmp-" and six letters or digits.
  static bool IsTempName(const std::filesystem::path& target, std::string_view name);

  // Reads the record; changes nothing on disk and never waits on a FIFO or a device.
  SaveFileRead Read() const;
  // The same rules for a save's bytes that came from elsewhere (a file the player chose): Loaded,
  // or Damaged with why (more than kMostBytes is no save either).
  static SaveFileRead FromBytes(std::span<const std::uint8_t> bytes);
  // Reads the record as the game does at start: removes the temporary files a cut-off write left,
  // and moves a damaged file aside (keptAs), with one log line. An unusable file is left as it is.
  SaveFileRead Load() const;
  // Writes the whole record over the file. The file must be missing or a regular file.
  SaveWriteResult Write(const SaveData& data) const;
  SaveWriteResult WriteBytes(std::span<const std::uint8_t> bytes) const;
  // Writes the record as a new file: refused when anything exists at the path already.
  SaveWriteResult Create(const SaveData& data) const;

  // The two steps of a write, public so that a write cut off between them can be reproduced: the
  // temporary file (none, with `error` set, when it cannot be made), then its rename over the file.
  std::optional<std::filesystem::path> WriteTemp(std::span<const std::uint8_t> bytes, std::string& error) const;
  SaveWriteResult ReplaceWithTemp(const std::filesystem::path& temp) const;
  // Which file the path leads to now; none when there is none.
  std::optional<plat::AtomicFile::FileId> Id() const { return plat::AtomicFile::IdOf(path_); }

 private:
  void RemoveLeftoverTemps() const;
  std::filesystem::path MoveAside(const std::string& why) const;

  std::filesystem::path path_;
};
