#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/device/FileClaim.h"

namespace plat {

// The app's private storage folder (the save file, the shared screenshot). The game names its files;
// a name can never reach outside the folder: names with a path separator, "..", control characters
// or more than 255 bytes are refused.
class StorageFolder {
 public:
  // Uses `folder` (made absolute), creating it when missing; a folder made here is for the user
  // alone. Throws std::filesystem::filesystem_error when it cannot be made or is not a folder.
  explicit StorageFolder(const std::filesystem::path& folder);

  const std::filesystem::path& Path() const { return folder_; }

  // The folder, "/" and the name; none when the name is refused.
  std::optional<std::filesystem::path> FilePath(std::string_view name) const;
  // True when a regular file of that name is in the folder.
  bool Exists(std::string_view name) const;
  // Creates or truncates the file for binary writing; the stream is not open when that fails, or
  // when what has the name is a link or anything but a regular file: a link put in the folder
  // never sends the game's writes to another file, and a FIFO never holds the game up.
  std::ofstream Create(std::string_view name) const;
  // Opens the file for binary reading; the stream is not open when it is missing or refused, or
  // when it is no regular file (a link to one is read).
  std::ifstream Open(std::string_view name) const;

  static bool IsSafeFileName(std::string_view name);

  // Claims the file `name` in the folder for this game while this folder object (or a copy) lives
  // (see FileClaim): TakenElsewhere when another game or the save tool holds it already, so that
  // only one ever writes the save; Unavailable when it cannot be locked at all.
  FileClaim::State Claim(std::string_view name);
  // The claim made; none before Claim.
  const FileClaim* claim() const { return claim_.get(); }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<const FileClaim> claim_;
};

}  // namespace plat
