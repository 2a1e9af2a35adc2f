#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace plat {

// Hands files to the player and takes files from them, where the device lets a program do that
// itself (a page: a download, and a file the player chooses). Where it does not, Available() is
// false and a game offers neither.
class FileTransfer {
 public:
  virtual ~FileTransfer() = default;

  virtual bool Available() const = 0;
  // Gives the player a copy of `bytes` to keep, as a file named `name` (a page downloads it).
  virtual void Offer(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
  // Asks the player to choose a file; what comes of it arrives later through TakeChosen(). Of a
  // larger file only the first `mostBytes` + 1 bytes are taken, so the caller can tell it is too large.
  virtual void Choose(std::size_t mostBytes) = 0;
  // The bytes of the file chosen since the last call, once; none while the player is still
  // choosing, or has chosen nothing. A file that could not be read arrives empty.
  virtual std::optional<std::vector<std::uint8_t>> TakeChosen() = 0;
};

}  // namespace plat
