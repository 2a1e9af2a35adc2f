/*
 * Turns a catalogue's bytes into a lookup table, all or nothing. The first word settles the byte
 * order for every later read; the words at 8, 12 and 16 give the entry count and the offsets of
 * two parallel tables, where entry i of one is the English for entry i of the other.
 */
#include "platform/present/text/CompiledCatalogue.h"

#include <cstdint>
#include <string_view>

namespace plat {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

// The file's 32-bit words, in the byte order its magic number says.
class Words {
 public:
  Words(std::span<const std::byte> bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::optional<std::uint32_t> At(std::size_t offset) const {
    // Subtracting after the first test cannot wrap, whereas offset + 4 could for a huge offset.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      // Unswapped, the last byte is taken first: de 12 04 95 reads as 0x950412de. Swapped, the
      // bytes are taken in file order.
      const auto byte = std::to_integer<std::uint32_t>(bytes_[offset + (swapped_ ? i : 3 - i)]);
      word = word << 8 | byte;
    }
    return word;
  }

  // The string a table's entry `index` points at (its length, then its offset).
  std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
    const std::size_t entry = std::size_t{table} + std::size_t{index} * 8;
    const auto length = At(entry);
    const auto offset = At(entry + 4);
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
  }

 private:
  std::span<const std::byte> bytes_;
  bool swapped_;
};

// A text with a context (context, EOT, text) or a plural (singular, NUL, plural).
bool Plain(std::string_view english) { return english.find_first_of(std::string_view("\x04\0", 2)) == std::string_view::npos; }

}  // namespace

std::optional<TextTable> ReadCompiledCatalogue(std::span<const std::byte> bytes) {
  const auto magic = Words(bytes, false).At(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return std::nullopt;
  const Words words(bytes, *magic == kSwappedMagic);
  const auto count = words.At(8);
  const auto originals = words.At(12);
  const auto translations = words.At(16);
  if (!count || !originals || !translations) return std::nullopt;
  TextTable table;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto english = words.String(*originals, i);
    const auto shown = words.String(*translations, i);
    if (!english || !shown) return std::nullopt;
    // Duplicates keep their first translation, since emplace never overwrites. An empty
    // translation is stored too; TextCatalogue::Translate falls back to English for it.
    if (!english->empty() && Plain(*english)) table.emplace(*english, *shown);
  }
  return table;
}

}  // namespace plat
