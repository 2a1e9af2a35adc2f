/*
 * Turns option text into numbers in two layers: whole numbers and plain decimals are read at the
 * bottom, and the frame, size, tap and finger formats split their text and hand the pieces down. A
 * piece that fails makes the whole value fail, so callers get either a complete value within its
 * limits or nothing.
 */
#include "app/OptionValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace app {
namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  // Checked first because from_chars takes a minus sign for signed types; empty text ends here
  // too.
  if (!AllDigits(text)) return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too big for the type sets `error`, so 99999999999 read as a 32-bit int gives nothing
  // instead of wrapping.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseSeconds(std::string_view text) {
  // Digits with at most one point; from_chars alone would take "nan", "inf" and exponents.
  if (text.empty() || std::count(text.begin(), text.end(), '.') > 1 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) ||
      text == ".") {
    return std::nullopt;
  }
  // strtod reads such text whole in the C locale the game runs in (the browser build's C++ library
  // has no from_chars for doubles).
  const std::string digits(text);
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size() || !std::isfinite(value) || value > kLongestSeconds) return std::nullopt;
  return value;
}

std::optional<unsigned long long> ParseFrames(std::string_view text) {
  const auto frames = WholeNumber<unsigned long long>(text);
  // The limit works out at 6,000,000,000 frames, more than 32 bits hold.
  if (!frames || static_cast<double>(*frames) > kLongestSeconds * 60.0) return std::nullopt;
  return frames;
}

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = WholeNumber<int>(text.substr(0, x));
  // A second 'x' stays in the height's text and fails the digit check, so "1x2x3" is refused.
  const auto height = WholeNumber<int>(text.substr(x + 1));
  const auto fits = [](const std::optional<int>& side) { return side && *side >= 1 && *side <= kLargestScreenSide; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return ScreenSize{*width, *height};
}

std::optional<TapValue> ParseTap(std::string_view text) {
  // Searching from the end lets a control's name hold an '@': "a@b@3" is control "a@b" at 3
  // seconds.
  const auto at = text.rfind('@');
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  const auto seconds = ParseSeconds(text.substr(at + 1));
  if (!seconds) return std::nullopt;
  return TapValue{std::string(text.substr(0, at)), *seconds};
}

std::optional<FingerValue> ParseFinger(std::string_view text) {
  const std::optional<TapValue> tap = ParseTap(text);
  if (!tap) return std::nullopt;
  const std::size_t comma = tap->control.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const std::optional<double> x = ParseSeconds(std::string_view(tap->control).substr(0, comma));
  const std::optional<double> y = ParseSeconds(std::string_view(tap->control).substr(comma + 1));
  // Only the upper bound needs a check, since ParseSeconds takes no minus sign. "0.5,0.25@3"
  // passes, "1.5,0.25@3" does not.
  if (!x || !y || *x > 1.0 || *y > 1.0) return std::nullopt;
  return FingerValue{static_cast<float>(*x), static_cast<float>(*y), tap->seconds};
}

}  // namespace app
