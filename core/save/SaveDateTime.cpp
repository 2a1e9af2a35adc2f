/*
 * Converts between calendar dates and times, given as text or by the system clock, and the 64-bit
 * word of a SaveDateTime. LocalNow and FromText both work out a signed tick count from kFirstDay
 * and hand it to FromTicks, which packs in the kind; Text goes the other way and leaves the kind
 * out. Malformed text gives an empty optional, passed up from the small parsing helpers.
 */
#include "core/save/SaveDateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86'400;
// Signed, for calendar arithmetic (SaveDateTime's own constant is unsigned).
constexpr std::int64_t kSignedTicksPerSecond = static_cast<std::int64_t>(SaveDateTime::kTicksPerSecond);
// The day the ticks count from: 1 January of year 1, in the proleptic Gregorian calendar.
constexpr chrono::sys_days kFirstDay{chrono::year{1} / chrono::January / 1};
// kFirstDay lies before 1970, so its day count is negative; negated, it is the 719162 days to add
// to a Unix time.
constexpr std::int64_t kDaysToUnixEpoch = -kFirstDay.time_since_epoch().count();

// Reads `count` decimal digits at `at`; nothing on a non-digit or a short text.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool HasSeparators(std::string_view text) {
  // The length test has to come first: it guards the indexing here and the later substr(19) in
  // FromText.
  return text.size() >= 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
         text[16] == ':';
}

// The fraction after the seconds, in ticks: "" or "." followed by one to seven digits.
std::optional<std::int64_t> FractionTicks(std::string_view fraction) {
  // Testing for an absent fraction first also keeps size() - 1 below from wrapping round.
  if (fraction.empty()) return 0;
  const std::size_t digits = fraction.size() - 1;
  if (fraction[0] != '.' || digits < 1 || digits > 7) return std::nullopt;
  std::optional<std::int64_t> value = Digits(fraction, 1, digits);
  if (!value) return std::nullopt;
  // Scales to seven places, the width of a tick: ".5" reads as 5 and is multiplied by ten six
  // times, giving 5000000.
  for (std::size_t i = digits; i < 7; ++i) *value *= 10;
  return value;
}

}  // namespace

SaveDateTime SaveDateTime::LocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kSignedTicksPerSecond>>;
  const std::int64_t sinceUnixEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
  // tm_gmtoff is the zone's offset from UTC in seconds, daylight saving included; adding it turns
  // the UTC clock reading into local wall time.
  const std::int64_t ticks =
      (kDaysToUnixEpoch * kSecondsPerDay + local.tm_gmtoff) * kSignedTicksPerSecond + sinceUnixEpoch;
  return FromTicks(static_cast<std::uint64_t>(ticks), DateTimeKind::Local);
}

std::optional<SaveDateTime> SaveDateTime::FromText(std::string_view text, DateTimeKind kind) {
  if (!HasSeparators(text)) return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  const auto fraction = FractionTicks(text.substr(19));
  if (!year || !month || !day || !hour || !minute || !second || !fraction) return std::nullopt;
  const chrono::year_month_day date{chrono::year{static_cast<int>(*year)}, chrono::month{static_cast<unsigned>(*month)},
                                    chrono::day{static_cast<unsigned>(*day)}};
  // The date must pass ok() before it becomes a day count, which refuses 30 February; chrono
  // counts year 0 as valid, so that needs its own test. A leap second written as 60 is refused.
  if (*year < 1 || !date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const std::int64_t days = (chrono::sys_days{date} - kFirstDay).count();
  const std::int64_t seconds = days * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second;
  return FromTicks(static_cast<std::uint64_t>(seconds * kSignedTicksPerSecond + *fraction), kind);
}

std::string SaveDateTime::Text() const {
  const auto ticks = static_cast<std::int64_t>(Ticks());
  const std::int64_t seconds = ticks / kSignedTicksPerSecond;
  const std::int64_t secondOfDay = seconds % kSecondsPerDay;
  const chrono::year_month_day date{kFirstDay + chrono::days{static_cast<chrono::days::rep>(seconds / kSecondsPerDay)}};
  char text[48];
  // For 10:20:30 secondOfDay is 37230: 37230 / 3600 is 10, 620 % 60 is 20 and 37230 % 60 is 30.
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long long>(secondOfDay / 3600), static_cast<long long>(secondOfDay / 60 % 60),
                static_cast<long long>(secondOfDay % 60), static_cast<long long>(ticks % kSignedTicksPerSecond));
  return text;
}
