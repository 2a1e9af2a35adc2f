#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/FileTransfer.h"

namespace plat {

// Shows no download and no file chooser. Keeps every file offered and every choice asked for; the
// file a test puts in `toChoose` is what the player picks at the next Choose() (taken as a page
// takes it: no more than the bytes asked for, plus one). Made unavailable, it stands for a device
// without transfers of its own (the desktop).
class RecordingFileTransfer : public FileTransfer {
 public:
  struct Offered {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };

  explicit RecordingFileTransfer(bool isAvailable = true) : available(isAvailable) {}

  bool Available() const override { return available; }
  void Offer(std::string_view name, std::span<const std::uint8_t> bytes) override;
  void Choose(std::size_t mostBytes) override;
  std::optional<std::vector<std::uint8_t>> TakeChosen() override;

  bool available;
  std::vector<Offered> offered;
  std::vector<std::size_t> choices;  // the mostBytes of each Choose()
  std::optional<std::vector<std::uint8_t>> toChoose;

 private:
  std::optional<std::vector<std::uint8_t>> chosen_;
};

}  // namespace plat
