// Feeds arbitrary bytes to the save reader. Whatever it accepts must write back to bytes that
// read again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save/SaveStream.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    plat::SetLogSink({});
    return true;
  }();
  (void)quiet;
  const auto first = SaveStream::Decode(std::span<const std::uint8_t>(data, size));
  if (!first.data) return 0;
  const auto bytes = SaveStream::Encode(*first.data);
  const auto second = SaveStream::Decode(bytes);
  if (!second.data || SaveStream::Encode(*second.data) != bytes) std::abort();
  return 0;
}
