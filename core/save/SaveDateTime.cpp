#include "core/save/SaveDateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// Days from 1 January of year 1 to 1 January 1970, in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;
// Signed, for calendar arithmetic (SaveDateTime's own constant is unsigned).
constexpr std::int64_t kSignedTicksPerSecond = static_cast<std::int64_t>(SaveDateTime::kTicksPerSecond);

struct CivilDate {
  std::int64_t year;
  std::int64_t month;
  std::int64_t day;
};

// Day count since 1970-01-01 of a Gregorian date (after H. Hinnant's public-domain algorithm).
constexpr std::int64_t DaysFromCivil(CivilDate date) {
  const std::int64_t y = date.month <= 2 ? date.year - 1 : date.year;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

constexpr CivilDate CivilFromDays(std::int64_t days) {
  days += 719'468;
  const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const std::int64_t dayOfEra = days - era * 146'097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

constexpr bool IsLeapYear(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr std::int64_t DaysInMonth(std::int64_t year, std::int64_t month) {
  constexpr std::int64_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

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
  return text.size() >= 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
         text[16] == ':';
}

// The fraction after the seconds, in ticks: "" or "." followed by one to seven digits.
std::optional<std::int64_t> FractionTicks(std::string_view fraction) {
  if (fraction.empty()) return 0;
  const std::size_t digits = fraction.size() - 1;
  if (fraction[0] != '.' || digits < 1 || digits > 7) return std::nullopt;
  std::optional<std::int64_t> value = Digits(fraction, 1, digits);
  if (!value) return std::nullopt;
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
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  const std::int64_t days = DaysFromCivil({*year, *month, *day}) + kDaysToUnixEpoch;
  const std::int64_t seconds = days * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second;
  return FromTicks(static_cast<std::uint64_t>(seconds * kSignedTicksPerSecond + *fraction), kind);
}

std::string SaveDateTime::Text() const {
  const auto ticks = static_cast<std::int64_t>(Ticks());
  const std::int64_t seconds = ticks / kSignedTicksPerSecond;
  const std::int64_t secondOfDay = seconds % kSecondsPerDay;
  const CivilDate date = CivilFromDays(seconds / kSecondsPerDay - kDaysToUnixEpoch);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%07lld",
                static_cast<long long>(date.year), static_cast<long long>(date.month), static_cast<long long>(date.day),
                static_cast<long long>(secondOfDay / 3600), static_cast<long long>(secondOfDay / 60 % 60),
                static_cast<long long>(secondOfDay % 60), static_cast<long long>(ticks % kSignedTicksPerSecond));
  return text;
}
