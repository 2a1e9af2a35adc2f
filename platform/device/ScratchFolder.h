#pragma once

#include <filesystem>

namespace plat {

// A fresh, private folder under the system's temporary folder, removed with everything in it when
// this ends. A device that no runner filled keeps its files here, so tests never touch a player's data.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace plat
