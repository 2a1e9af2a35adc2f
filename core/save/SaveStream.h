#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveData.h"

struct SaveDecodeResult {
  std::optional<SaveData> data;
  std::string error;  // why there is no record
};

// The save record as one binary object stream: header, library, the SaveData class with its 149
// typed members, their values (each text as its own string record, ids from 3), message end.
class SaveStream {
 public:
  // The library name written into every file; any name is accepted when reading.
  static constexpr std::string_view kLibraryName = "Driftscale, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::int32_t kRootId = 1;
  static constexpr std::int32_t kLibraryId = 2;
  static constexpr std::int32_t kFirstStringId = 3;

  static std::vector<std::uint8_t> Encode(const SaveData& data);

  // Members are matched by name in any order and all 149 must be there; unknown members, other
  // objects and bytes after the message end are passed over. A text may be given as a reference to
  // a string record; any non-zero Boolean byte is true; DateTime words are kept bit for bit.
  // Never throws: a stream that is no complete record gives the reason instead.
  static SaveDecodeResult Decode(std::span<const std::uint8_t> bytes);
};
