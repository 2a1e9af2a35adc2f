#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The values the command line takes, read whole and checked, so that no value can run a game for
// ever, wrap around or pass with junk after it.

// The longest run, and the latest moment, any option can name: about three years of game time.
inline constexpr double kLongestSeconds = 1e8;
inline constexpr int kLargestScreenSide = 16384;

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// Seconds from 0 to kLongestSeconds in plain decimal notation; none for anything else (nan, inf,
// a sign of minus, trailing letters).
std::optional<double> ParseSeconds(std::string_view text);
// A frame count from 0 to kLongestSeconds at 60 frames a second, digits only.
std::optional<unsigned long long> ParseFrames(std::string_view text);
// "WIDTHxHEIGHT", each 1 to kLargestScreenSide, digits only.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);
// "CONTROL@SECONDS" split at its last '@': none without a control name or with bad seconds.
struct TapValue {
  std::string control;
  double seconds = 0.0;
};
std::optional<TapValue> ParseTap(std::string_view text);
// "FX,FY@SECONDS": a finger on the window at fractions FX, FY (0 to 1) of its width and height.
struct FingerValue {
  float x = 0.0f;
  float y = 0.0f;
  double seconds = 0.0;
};
std::optional<FingerValue> ParseFinger(std::string_view text);

}  // namespace app
