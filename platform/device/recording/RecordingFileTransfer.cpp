/*
 * Copies each offered file into a list, and hands a test's prepared file from Choose() to
 * TakeChosen(), which gives it out once and then returns empty.
 */
#include "platform/device/recording/RecordingFileTransfer.h"

#include <utility>

namespace plat {

void RecordingFileTransfer::Offer(std::string_view name, std::span<const std::uint8_t> bytes) {
  offered.push_back({std::string(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
}

void RecordingFileTransfer::Choose(std::size_t mostBytes) {
  choices.push_back(mostBytes);
  if (!toChoose) return;
  // A 25-byte file under a limit of 10 is cut to 11 bytes, so its size still shows that it was too
  // long.
  if (toChoose->size() > mostBytes) toChoose->resize(mostBytes + 1);
  chosen_ = std::exchange(toChoose, std::nullopt);
}

std::optional<std::vector<std::uint8_t>> RecordingFileTransfer::TakeChosen() { return std::exchange(chosen_, std::nullopt); }

}  // namespace plat
