#include <gtest/gtest.h>

#include "platform/present/text/DigitGrouping.h"

namespace {

struct GroupingCase {
  const char* language;
  const char* text;
  const char* shown;
};

// Each language writes its amounts with its own thousands mark; English texts stay as written; a
// run of digits that belongs to a code or follows a decimal point is no amount.
TEST(DigitGrouping, AmountsAreWrittenWithTheLanguagesThousandsMark) {
  const GroupingCase cases[] = {
      {"en", "50300", "50300"},
      {"en", "Best: 1234567 m", "Best: 1234567 m"},
      {"de", "50300", "50.300"},
      {"de", "1000", "1.000"},
      {"de", "999", "999"},
      {"de", "1234567", "1.234.567"},
      {"pt_BR", "+25000", "+25.000"},
      {"es", "5000", "5000"},
      {"es", "12000", "12.000"},
      {"fr", "50300", "50\u00A0300"},
      {"fr", "1234 m", "1\u00A0234 m"},
      {"de", "Iss 1500 Fische: 120 / 1500", "Iss 1.500 Fische: 120 / 1.500"},
      {"de", "2500m", "2.500m"},
      {"de", "Code A12345", "Code A12345"},
      {"de", "Version 1.0250", "Version 1.0250"},
      {"de", "", ""},
  };
  for (const GroupingCase& c : cases) {
    EXPECT_EQ(plat::GroupDigits(c.text, c.language), c.shown) << c.language << " " << c.text;
  }
}

}  // namespace
