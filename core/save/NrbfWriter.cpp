/*
 * Encodes integers and strings into one growing buffer, every byte going in at the end, so the
 * order of calls is the order in the stream.
 */
#include "core/save/NrbfWriter.h"

#include <algorithm>
#include <limits>

void NrbfWriter::Int32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }

void NrbfWriter::UInt64(std::uint64_t value) { LittleEndian(value, 8); }

void NrbfWriter::String(std::string_view text) {
  constexpr auto kMaxLength = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  text = text.substr(0, std::min(text.size(), kMaxLength));
  std::size_t length = text.size();
  // A length of 300 is written as AC 02: its low seven bits with the high bit set, then 300 >> 7 =
  // 2. An empty text skips the loop and still writes one zero byte.
  while (length >= 0x80) {
    Byte(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  Byte(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NrbfWriter::LittleEndian(std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) {
    Byte(static_cast<std::uint8_t>(value & 0xFF));
    value >>= 8;
  }
}
