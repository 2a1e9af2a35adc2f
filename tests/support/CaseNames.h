#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// A table case's words as a test name, so ctest lists the case by what it holds and `ctest -R`
// finds it in every build: letters and digits stay, every other run of characters becomes one '_',
// and a minus sign that starts a number reads "minus" ("x=-5" is "x_minus5").
std::string CaseName(std::string_view words);

// Names each case of a table by its `name` member.
inline constexpr auto ByCaseName = [](const auto& info) { return CaseName(info.param.name); };

// Names each case by what GoogleTest prints of it (its PrintTo, or the value itself).
inline constexpr auto ByPrintedValue = [](const auto& info) {
  return CaseName(testing::PrintToString(info.param));
};

}  // namespace testing_support
