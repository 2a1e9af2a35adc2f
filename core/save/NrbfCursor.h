#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Reads the format's basic items from a byte range. Every read checks the bytes that are left
// and gives nothing (moving no further) when the range ends first or the item is malformed.
class NrbfCursor {
 public:
  explicit NrbfCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<std::uint8_t> Byte();
  std::optional<std::uint8_t> PeekByte() const;
  std::optional<std::int32_t> Int32();
  // An unsigned little-endian integer of `width` bytes (at most 8).
  std::optional<std::uint64_t> UnsignedInteger(std::size_t width);
  // A string with its 7-bit-encoded length (at most five groups, at most 2^31 - 1 bytes).
  std::optional<std::string> String();
  // The same, as a view into the bytes (nothing is copied).
  std::optional<std::string_view> StringView();
  // One UTF-8 encoded character, its length told by the first byte.
  bool SkipChar();
  bool Skip(std::size_t count);

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

 private:
  std::optional<std::size_t> StringLength();

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};
