#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/ShareSheet.h"
#include "platform/device/recording/Echo.h"

namespace plat {

// Shows no chooser; keeps every share that would have been offered.
class RecordingShareSheet : public ShareSheet {
 public:
  struct Shared {
    std::filesystem::path image;
    std::string text;
    std::string chooserTitle;
  };

  explicit RecordingShareSheet(Echo echo = Echo::Silent) : echo_(echo) {}

  void Share(const std::filesystem::path& image, std::string_view text, std::string_view chooserTitle) override;

  std::vector<Shared> shared;

 private:
  Echo echo_;
};

}  // namespace plat
