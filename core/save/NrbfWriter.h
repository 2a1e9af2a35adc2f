#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/NrbfFormat.h"

// Appends the format's basic items to a byte buffer: little-endian integers and length-prefixed
// UTF-8 strings (the length as 7-bit groups, lowest first, high bit set on all but the last).
class NrbfWriter {
 public:
  void Record(NrbfRecord type) { Byte(static_cast<std::uint8_t>(type)); }
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Int32(std::int32_t value);
  void UInt64(std::uint64_t value);
  // Texts longer than the format's 2^31 - 1 bytes cannot be written and are cut there.
  void String(std::string_view text);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void LittleEndian(std::uint64_t value, int width);

  std::vector<std::uint8_t> bytes_;
};
