/*
 * Decodes integers, strings and characters from the byte range while moving one shared offset
 * forward. Each read that moves the offset first compares its size with Remaining, so the offset
 * never passes the end and that unsigned subtraction cannot wrap.
 */
#include "core/save/NrbfCursor.h"

std::optional<std::uint8_t> NrbfCursor::Byte() {
  if (Remaining() < 1) return std::nullopt;
  return bytes_[offset_++];
}

std::optional<std::uint8_t> NrbfCursor::PeekByte() const {
  if (Remaining() < 1) return std::nullopt;
  return bytes_[offset_];
}

std::optional<std::int32_t> NrbfCursor::Int32() {
  const std::optional<std::uint64_t> value = UnsignedInteger(4);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

std::optional<std::uint64_t> NrbfCursor::UnsignedInteger(std::size_t width) {
  if (width > 8 || Remaining() < width) return std::nullopt;
  std::uint64_t value = 0;
  // Lowest byte first: the bytes 2C 01 with width 2 give 0x2C + 0x100 = 300. Widening before the
  // shift keeps the upper bytes of a wide value.
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
  offset_ += width;
  return value;
}

std::optional<std::size_t> NrbfCursor::StringLength() {
  // Each byte adds seven bits, lowest group first: AC 02 gives 44 + (2 << 7) = 300. Groups already
  // read stay consumed on failure, so StringView puts the offset back.
  std::size_t length = 0;
  for (std::size_t group = 0; group < 5; ++group) {
    if (Remaining() < 1) return std::nullopt;
    const std::uint8_t byte = bytes_[offset_++];
    length |= std::size_t{byte & 0x7Fu} << (7 * group);
    if ((byte & 0x80) == 0) {
      // The fifth group holds the top bits of a 31-bit length.
      if (group == 4 && byte > 0x07) return std::nullopt;
      return length;
    }
  }
  return std::nullopt;
}

std::optional<std::string> NrbfCursor::String() {
  const std::optional<std::string_view> text = StringView();
  if (!text) return std::nullopt;
  return std::string(*text);
}

std::optional<std::string_view> NrbfCursor::StringView() {
  const std::size_t start = offset_;
  const std::optional<std::size_t> length = StringLength();
  if (!length || *length > Remaining()) {
    offset_ = start;
    return std::nullopt;
  }
  const auto* first = reinterpret_cast<const char*>(bytes_.data() + offset_);
  offset_ += *length;
  return std::string_view(first, *length);
}

bool NrbfCursor::SkipChar() {
  const std::optional<std::uint8_t> lead = PeekByte();
  if (!lead) return false;
  std::size_t length = 0;
  // The high bits of the lead byte choose the length: E2 masked with F0 is E0, so three bytes. A
  // continuation byte such as 80 matches no case and fails.
  if (*lead < 0x80) length = 1;
  else if ((*lead & 0xE0) == 0xC0) length = 2;
  else if ((*lead & 0xF0) == 0xE0) length = 3;
  else if ((*lead & 0xF8) == 0xF0) length = 4;
  else return false;
  return Skip(length);
}

bool NrbfCursor::Skip(std::size_t count) {
  if (count > Remaining()) return false;
  offset_ += count;
  return true;
}
