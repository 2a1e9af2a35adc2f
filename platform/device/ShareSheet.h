#pragma once

#include <filesystem>
#include <string_view>

namespace plat {

// The phone's share chooser: offers an image file with a text to the apps that take images.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  // `image` is a PNG file, usually in the private storage folder; `chooserTitle` heads the chooser.
  virtual void Share(const std::filesystem::path& image, std::string_view text, std::string_view chooserTitle) = 0;
};

}  // namespace plat
