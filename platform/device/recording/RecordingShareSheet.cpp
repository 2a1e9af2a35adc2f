/*
 * Copies the path and both texts into the list, as the views may not outlive the call, then echoes
 * the share.
 */
#include "platform/device/recording/RecordingShareSheet.h"


namespace plat {

void RecordingShareSheet::Share(const std::filesystem::path& image, std::string_view text,
                                std::string_view chooserTitle) {
  shared.push_back({image, std::string(text), std::string(chooserTitle)});
  EchoLine(echo_, "Share sheet (none on this device): " + image.string() + " with \"" + std::string(text) + "\"");
}

}  // namespace plat
