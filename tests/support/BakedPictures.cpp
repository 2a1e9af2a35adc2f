/*
 * Reads a picture's size from the first 24 bytes of its PNG file, without decoding the image.
 */
#include "support/BakedPictures.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace testing_support {

plat::Vec2 BakedSize(const std::string& picture) {
  const char* assets = std::getenv("DRIFTSCALE_ASSETS");
  std::ifstream file(std::string(assets != nullptr ? assets : "") + "/" + picture + ".png", std::ios::binary);
  std::array<unsigned char, 24> header{};
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  // PNG stores numbers with the high byte first: the bytes 00 00 05 00 at offset 16 give a width
  // of 1280.
  auto word = [&header](std::size_t at) {
    return static_cast<float>(std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
                              std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]});
  };
  return {word(16), word(20)};
}

}  // namespace testing_support
