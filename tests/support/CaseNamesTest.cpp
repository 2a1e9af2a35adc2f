/*
 * Checks the spelling of case names on sample texts, then walks GoogleTest's registry, so that a
 * table linked into the same program without case names fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "support/CaseNames.h"

namespace {

TEST(CaseNames, KeepLettersAndDigitsAndJoinTheRestWithOneUnderscore) {
  EXPECT_EQ(testing_support::CaseName("played one game"), "played_one_game");
  EXPECT_EQ(testing_support::CaseName("purchased grandpa's\nteeth"), "purchased_grandpa_s_teeth");
  EXPECT_EQ(testing_support::CaseName("CoinAmount="), "CoinAmount_");
  EXPECT_EQ(testing_support::CaseName("=1"), "_1");
  // The dashes of a date follow digits, so they become underscores and not "minus".
  EXPECT_EQ(testing_support::CaseName("2026-12-23T10:20:30Z"), "2026_12_23T10_20_30Z");
}

TEST(CaseNames, AMinusThatStartsANumberReadsMinus) {
  EXPECT_EQ(testing_support::CaseName("-1"), "minus1");
  EXPECT_EQ(testing_support::CaseName("CoinAmount=-2147483648"), "CoinAmount_minus2147483648");
  // Without the minus rule both texts would give speed_share_1 and the two cases would clash.
  EXPECT_NE(testing_support::CaseName("speed share -1"), testing_support::CaseName("speed share 1"));
}

// A table added without names would be listed as /0, /1, ... and by the bytes of its cases in
// ctest; every table names its cases instead.
TEST(CaseNames, EveryTableOfThisProgramNamesItsCases) {
  const testing::UnitTest& program = *testing::UnitTest::GetInstance();
  for (int suite = 0; suite < program.total_test_suite_count(); ++suite) {
    const testing::TestSuite& tests = *program.GetTestSuite(suite);
    for (int test = 0; test < tests.total_test_count(); ++test) {
      const testing::TestInfo& info = *tests.GetTestInfo(test);
      // Only cases of a table have a parameter; plain tests are passed over.
      if (info.value_param() == nullptr) continue;
      const std::string name = info.name();
      // GoogleTest numbers unnamed cases, so "Reads/0" leaves "0", which is all digits and fails,
      // while "Reads/minus1" passes.
      const std::string caseName = name.substr(name.rfind('/') + 1);
      EXPECT_FALSE(std::all_of(caseName.begin(), caseName.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
          << tests.name() << "." << name;
    }
  }
}

}  // namespace
