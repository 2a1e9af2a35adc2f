#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// FNV-1a, 64 bits: the replay's fingerprint of a log, a record and the file itself (it finds a
// cut or damaged file, it is no seal).
std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes, std::uint64_t hash = 0xcbf29ce484222325ULL);
std::uint64_t Fnv1a64(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ULL);

// The byte forms a replay file is made of: unsigned LEB128 varints, zigzag for signed numbers,
// fixed little-endian words, and length-prefixed strings.
class ReplayBytesOut {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Varint(std::uint64_t value);
  void Signed(std::int64_t value) { Varint(Zigzag(value)); }
  void Word64(std::uint64_t value);
  void Float(float value);
  void Text(std::string_view text);
  void Bytes(std::span<const std::uint8_t> bytes);
  void Raw(std::span<const std::uint8_t> bytes);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  static std::uint64_t Zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads the forms ReplayBytesOut writes. A read past the end or a varint longer than 64 bits
// gives nothing and leaves the reader failed (every later read gives nothing too).
class ReplayBytesIn {
 public:
  explicit ReplayBytesIn(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<std::uint8_t> Byte();
  std::optional<std::uint64_t> Varint();
  std::optional<std::int64_t> Signed();
  std::optional<std::uint64_t> Word64();
  std::optional<float> Float();
  std::optional<std::string> Text();
  std::optional<std::vector<std::uint8_t>> Bytes();
  // The next `count` bytes, as a reader of their own.
  std::optional<ReplayBytesIn> Part(std::uint64_t count);

  bool AtEnd() const { return at_ == bytes_.size(); }
  bool Failed() const { return failed_; }
  std::size_t Offset() const { return at_; }

  static std::int64_t Unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
  }

 private:
  std::optional<std::span<const std::uint8_t>> Take(std::uint64_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace game
