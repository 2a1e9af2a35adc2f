#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/save/SaveData.h"

enum class SaveFileState : std::uint8_t { Loaded, Missing, Damaged };

struct SaveFileRead {
  SaveFileState state = SaveFileState::Missing;
  std::optional<SaveData> data;  // when Loaded
  std::string error;             // when Damaged: why
};

// The one save file. A write never leaves a half-written file in its place: the stream goes to a
// temporary file beside it, is flushed to the disk, and only then renamed over the save file, so
// a kill or power loss at any moment leaves either the old or the new complete record. A file that
// cannot be read as a record is kept aside rather than overwritten by a new save.
class SaveFile {
 public:
  static constexpr std::string_view kFileName = "tolvo.games";

  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path TempPath() const { return Sibling(".tmp"); }
  std::filesystem::path DamagedPath() const { return Sibling(".damaged"); }

  // Reads the record; changes nothing on disk.
  SaveFileRead Read() const;
  // Reads the record as the game does at start: a damaged file is moved aside as DamagedPath()
  // (replacing an older one) with one log line, and a temporary file left by a write that was cut
  // off is removed.
  SaveFileRead Load() const;
  // Writes the whole record. A failure is logged and leaves the file on disk as it was.
  bool Write(const SaveData& data) const;

  // The two steps of Write, public so that a write cut off between them can be reproduced.
  bool WriteTemp(std::span<const std::uint8_t> bytes) const;
  bool ReplaceWithTemp() const;

 private:
  std::filesystem::path Sibling(std::string_view suffix) const;
  void MoveAside(const std::string& why) const;
  void SyncFolder() const;
  bool WriteFailed(const std::string& what, int error) const;

  std::filesystem::path path_;
};
