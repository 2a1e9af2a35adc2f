/*
 * Gives out rising ids for files that exist, without reading them.
 */
#include "platform/present/audio/SilentAudio.h"

#include <system_error>

namespace plat {

std::optional<int> SilentAudio::LoadClip(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return loaded_++;
}

}  // namespace plat
