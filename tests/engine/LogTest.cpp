#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "support/LogCapture.h"

namespace {

using namespace std::string_literals;

struct LogCase {
  std::string given;
  std::string written;
};

// A text from outside (a fish name in the save) can neither forge a second log line nor send a
// control sequence to the terminal; readable text, accents and all, is written as it is.
TEST(Log, ControlCharactersAndBrokenTextAreWrittenEscaped) {
  const LogCase cases[] = {
      {"plain line", "plain line"},
      {"fish\nSave file written", "fish\\x0aSave file written"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"bell\a tab\t cr\r del\x7f", "bell\\x07 tab\\x09 cr\\x0d del\\x7f"},
      {"nul\0cut"s, "nul\\x00cut"},
      {"C1 \xc2\x9b" "31m", "C1 \\xc2\\x9b31m"},
      {"lone \x9b byte", "lone \\x9b byte"},
      {"short \xe2\x82", "short \\xe2\\x82"},
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
      {"Grandpa's Teeth \xc3\xa9\xe2\x82\xac\xf0\x9f\x90\x9f", "Grandpa's Teeth \xc3\xa9\xe2\x82\xac\xf0\x9f\x90\x9f"},
  };
  for (const LogCase& c : cases) {
    testing_support::LogCapture log;
    plat::Log(c.given);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], c.written);
  }
}

}  // namespace
