#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/replay/ReplayFile.h"

namespace game {

// The replays kept beside the save: the folder "replays" in the save's data folder, with
// "run-NNNNNN.replay" for each of the last kRecent runs (numbered on, newest highest) and
// "best-<stage id>.replay" for the run that went furthest on each stage (a tie keeps the older).
// Older runs go as each new one is kept; nothing else in the folder is touched.
class ReplayStore {
 public:
  static constexpr std::size_t kRecent = 5;
  static constexpr std::string_view kFolderName = "replays";
  static constexpr std::string_view kExtension = ".replay";

  explicit ReplayStore(const std::filesystem::path& dataFolder) : folder_(dataFolder / kFolderName) {}

  const std::filesystem::path& Folder() const { return folder_; }
  // Writes the run (whole, through a temporary file), makes it its stage's best when it went
  // further than the best kept, and removes the runs beyond the last kRecent. False, with `error`
  // set, when it could not be written.
  bool Keep(const ReplayFile& replay, std::string& error) const;
  // The kept runs, newest first.
  std::vector<std::filesystem::path> Recent() const;
  std::optional<std::filesystem::path> Latest() const;
  // The best run kept for a stage id; none when there is none.
  std::optional<std::filesystem::path> BestOf(std::string_view stage) const;
  std::filesystem::path BestPath(std::string_view stage) const;

 private:
  bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) const;
  bool Beats(const ReplayFile& replay) const;
  void RemoveOldRuns() const;

  std::filesystem::path folder_;
};

}  // namespace game
