/*
 * Keeps replays as files in one folder and works out the next number, the best run and the surplus
 * from what is there, with no index in memory. Keep writes the run under the next number, then
 * writes the same bytes as the stage's best if it went further, and prunes last. Latest and the
 * pruning both rely on Recent sorting the newest first.
 */
#include "services/replay/ReplayStore.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "core/StageTable.h"
#include "platform/device/AtomicFile.h"

namespace game {
namespace {

constexpr std::string_view kRunPrefix = "run-";
constexpr std::size_t kDigits = 6;

// The number of a kept run's file name ("run-000042.replay" is 42); none for any other name.
std::optional<unsigned long> RunNumber(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // The exact length leaves room for six characters between prefix and extension, so the digits
  // cut out below are always complete.
  if (name.size() != kRunPrefix.size() + kDigits + ReplayStore::kExtension.size() || !name.starts_with(kRunPrefix) ||
      !name.ends_with(ReplayStore::kExtension)) {
    return std::nullopt;
  }
  const std::string digits = name.substr(kRunPrefix.size(), kDigits);
  // With six plain digits guaranteed, stoul can neither throw nor overflow.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoul(digits);
}

std::string RunName(unsigned long number) {
  char name[32];
  std::snprintf(name, sizeof name, "run-%06lu", number % 1000000);
  return name + std::string(ReplayStore::kExtension);
}

}  // namespace

std::vector<std::filesystem::path> ReplayStore::Recent() const {
  std::vector<std::pair<unsigned long, std::filesystem::path>> runs;
  std::error_code error;
  // Passing an error code makes a missing folder an empty list instead of an exception, as before
  // the first Keep.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (const auto number = RunNumber(entry.path())) runs.emplace_back(*number, entry.path());
  }
  std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::filesystem::path> paths;
  for (auto& run : runs) paths.push_back(std::move(run.second));
  return paths;
}

std::optional<std::filesystem::path> ReplayStore::Latest() const {
  const auto recent = Recent();
  if (recent.empty()) return std::nullopt;
  return recent.front();
}

std::filesystem::path ReplayStore::BestPath(std::string_view stage) const {
  return folder_ / ("best-" + std::string(stage) + std::string(kExtension));
}

std::optional<std::filesystem::path> ReplayStore::BestOf(std::string_view stage) const {
  const std::filesystem::path path = BestPath(stage);
  if (!plat::AtomicFile::Exists(path)) return std::nullopt;
  return path;
}

bool ReplayStore::Keep(const ReplayFile& replay, std::string& error) const {
  std::error_code made;
  std::filesystem::create_directories(folder_, made);
  if (made) {
    error = made.message();
    return false;
  }
  const auto latest = Latest();
  // Paths from Recent have already passed RunNumber, so the dereference holds. After run-000042
  // comes 43; an empty folder starts at 1.
  const unsigned long number = latest ? *RunNumber(*latest) + 1 : 1;
  const std::vector<std::uint8_t> bytes = replay.Encode();
  if (!Write(folder_ / RunName(number), bytes, error)) return false;
  // Only a stage of the game names a best file (an imported replay's stage could name any path).
  const bool stage = StageTable::Find(replay.stage) != nullptr;
  // The stage test must come first, since Beats itself opens a path made from the stage name.
  if (stage && Beats(replay) && !Write(BestPath(replay.stage), bytes, error)) return false;
  // Runs last, so a failed write returns before an older run is removed.
  RemoveOldRuns();
  return true;
}

bool ReplayStore::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) const {
  const auto temp = plat::AtomicFile::WriteTempBeside(path, bytes, error);
  if (!temp) return false;
  error = plat::AtomicFile::Replace(*temp, path);
  return error.empty();
}

bool ReplayStore::Beats(const ReplayFile& replay) const {
  const auto best = BestOf(replay.stage);
  if (!best) return true;
  const ReplayRead kept = ReadReplayFile(*best);
  // A best file that does not read loses to any run, so a damaged one is replaced.
  return !kept.file || replay.distance > kept.file->distance;
}

void ReplayStore::RemoveOldRuns() const {
  const auto recent = Recent();
  // The list is newest first, so with six runs only index 5, the oldest, goes.
  for (std::size_t i = kRecent; i < recent.size(); ++i) plat::AtomicFile::RemoveIfRegularFile(recent[i]);
}

}  // namespace game
