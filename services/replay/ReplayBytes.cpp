/*
 * Converts numbers, strings and byte blocks to and from the replay's byte forms. The writer
 * appends to one growing buffer; the reader moves an offset through a span it does not own, so the
 * bytes must outlive it. Every read ends in Take, which holds the bounds check and the sticky
 * failure flag. The two sides must change together, as nothing in the bytes tells which form was
 * written.
 */
#include "services/replay/ReplayBytes.h"

#include <cstring>

namespace game {

// Passing an earlier result as `hash` continues it, so hashing two pieces in turn equals hashing
// them joined.
std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes, std::uint64_t hash) {
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::uint64_t Fnv1a64(std::string_view text, std::uint64_t hash) {
  return Fnv1a64(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), hash);
}

void ReplayBytesOut::Varint(std::uint64_t value) {
  // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300 becomes
  // 0xAC, then 0x02.
  while (value >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

// Writes no length, so the reader must know the size some other way; Bytes adds the prefix.
void ReplayBytesOut::Raw(std::span<const std::uint8_t> bytes) {
  bytes_.reserve(bytes_.size() + bytes.size());
  for (const std::uint8_t byte : bytes) bytes_.push_back(byte);
}

void ReplayBytesOut::Word64(std::uint64_t value) {
  for (int shift = 0; shift < 64; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ReplayBytesOut::Float(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);  // the page's library has no std::bit_cast
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void ReplayBytesOut::Text(std::string_view text) {
  Bytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ReplayBytesOut::Bytes(std::span<const std::uint8_t> bytes) {
  Varint(bytes.size());
  Raw(bytes);
}

std::optional<std::span<const std::uint8_t>> ReplayBytesIn::Take(std::uint64_t count) {
  // Compares with what is left rather than adding to the offset, which a huge count could
  // overflow.
  if (failed_ || count > bytes_.size() - at_) {
    failed_ = true;
    return std::nullopt;
  }
  const auto taken = bytes_.subspan(at_, static_cast<std::size_t>(count));
  at_ += static_cast<std::size_t>(count);
  return taken;
}

std::optional<std::uint8_t> ReplayBytesIn::Byte() {
  const auto taken = Take(1);
  if (!taken) return std::nullopt;
  return (*taken)[0];
}

std::optional<std::uint64_t> ReplayBytesIn::Varint() {
  std::uint64_t value = 0;
  // Shifts run from 0 to 63, so at most ten bytes are read; a tenth that still has its top bit set
  // fails the reader.
  for (int shift = 0; shift < 64; shift += 7) {
    const auto byte = Byte();
    if (!byte) return std::nullopt;
    value |= static_cast<std::uint64_t>(*byte & 0x7F) << shift;
    if ((*byte & 0x80) == 0) return value;
  }
  failed_ = true;
  return std::nullopt;
}

std::optional<std::int64_t> ReplayBytesIn::Signed() {
  const auto value = Varint();
  if (!value) return std::nullopt;
  // Undoes the zigzag: 5 gives 2 ^ -1 = -3, and 6 gives 3.
  return Unzigzag(*value);
}

std::optional<std::uint64_t> ReplayBytesIn::Word64() {
  const auto taken = Take(8);
  if (!taken) return std::nullopt;
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>((*taken)[static_cast<std::size_t>(i)]) << (8 * i);
  return value;
}

std::optional<float> ReplayBytesIn::Float() {
  const auto taken = Take(4);
  if (!taken) return std::nullopt;
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>((*taken)[static_cast<std::size_t>(i)]) << (8 * i);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::optional<std::vector<std::uint8_t>> ReplayBytesIn::Bytes() {
  const auto count = Varint();
  if (!count) return std::nullopt;
  // The length is checked against the remaining bytes before anything is allocated for it.
  const auto taken = Take(*count);
  if (!taken) return std::nullopt;
  return std::vector<std::uint8_t>(taken->begin(), taken->end());
}

std::optional<std::string> ReplayBytesIn::Text() {
  const auto bytes = Bytes();
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<ReplayBytesIn> ReplayBytesIn::Part(std::uint64_t count) {
  const auto taken = Take(count);
  if (!taken) return std::nullopt;
  // The outer reader has already moved past the part, whatever the inner one reads, and a failure
  // inside does not mark the outer one.
  return ReplayBytesIn(*taken);
}

}  // namespace game
