#pragma once

#include "platform/device/FileTransfer.h"

namespace plat {

// The page's transfers: an offered file is downloaded under its name, and Choose() opens the
// browser's file chooser (the browser allows that only shortly after the player's touch, so it is
// called from the press). The chosen file is read by the page while frames go on.
class BrowserFileTransfer : public FileTransfer {
 public:
  bool Available() const override { return true; }
  void Offer(std::string_view name, std::span<const std::uint8_t> bytes) override;
  void Choose(std::size_t mostBytes) override;
  std::optional<std::vector<std::uint8_t>> TakeChosen() override;
};

}  // namespace plat
