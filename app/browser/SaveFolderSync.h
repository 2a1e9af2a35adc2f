#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace app {

// The page's save folder: an in-memory folder that the browser's IndexedDB backs. Load() fills it
// from IndexedDB; Ready() turns true once that is done (or failed: the game then starts afresh).
// After each frame PushChanges() sends the folder back to IndexedDB when a file in it was written,
// replaced, renamed or removed since the last push, or when the last push failed. A push reads the
// whole folder at once, in the call, and writes it in a single IndexedDB transaction, so a page
// closed during a push keeps the files of the push before it, and a record is never half written
// there: the game writes its files completely in memory first.
class SaveFolderSync {
 public:
  explicit SaveFolderSync(std::filesystem::path folder);

  void Load();
  bool Ready() const;
  void PushChanges();

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  // Name: size, change time and node of each file. The page's file system tells the change time
  // in whole seconds only, so a record written twice in one second (same size) shows by its node:
  // every save is a fresh file renamed over the old one.
  struct Entry {
    std::int64_t size = 0;
    std::int64_t changed = 0;
    std::uint64_t node = 0;
    bool operator==(const Entry&) const = default;
  };
  using Listing = std::map<std::string, Entry>;
  Listing List() const;

  std::filesystem::path folder_;
  Listing pushed_;
};

}  // namespace app
