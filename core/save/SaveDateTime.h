#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How a DateTime's kind bits read: 3 is a local time that falls in the repeated hour of a
// daylight-saving change. It reads as Local but is kept apart so that it is written back as it came.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

// A date and time as the save stream holds it: one 64-bit word with the tick count (100 ns units
// since 1 January of year 1) in the low 62 bits and the kind in the top two. The word is kept as it
// was read, so every kind survives a round trip.
struct SaveDateTime {
  static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
  static constexpr std::uint64_t kTicksPerSecond = 10'000'000;

  std::uint64_t raw = 0;

  static constexpr SaveDateTime FromTicks(std::uint64_t ticks, DateTimeKind kind) {
    return {(ticks & kTicksMask) | (std::uint64_t{static_cast<std::uint8_t>(kind)} << 62)};
  }
  // The current local date and time, kind Local, as the game stamps LastOpenTime.
  static SaveDateTime LocalNow();
  // Reads "YYYY-MM-DDTHH:MM:SS" with up to seven digits of fraction after a '.'; years 1 to 9999.
  static std::optional<SaveDateTime> FromText(std::string_view text, DateTimeKind kind);

  constexpr std::uint64_t Ticks() const { return raw & kTicksMask; }
  constexpr DateTimeKind Kind() const { return static_cast<DateTimeKind>(raw >> 62); }
  // "2026-12-23T10:20:30.1234567": the ticks as a calendar date and time, kind aside.
  std::string Text() const;

  bool operator==(const SaveDateTime&) const = default;
};
