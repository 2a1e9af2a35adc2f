/*
 * Checks how save values pass between text, JSON and the record. Dates are tick counts that must
 * turn into calendar text and back without loss, and malformed texts must be refused. SetSaveField
 * takes one name=value assignment and returns an error text, or nothing on success, so a passing
 * call reads as EXPECT_FALSE. The last test compares the JSON form of a whole record with the
 * field table, in order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "core/save/SaveField.h"
#include "core/save/SaveJson.h"
#include "support/CaseNames.h"

namespace {

// A tick is a ten-millionth of a second counted from the start of year 1, so the last seven digits
// of the count are the fraction: a count ending in 1234567 gives .1234567. The cases include both
// ends of the range, years 1 and 9999, and the last tick of a leap day.
TEST(SaveDateTimeTest, TextIsTheCalendarDateOfTheTicks) {
  const struct {
    std::uint64_t ticks;
    const char* text;
  } cases[] = {
      {0, "0001-01-01T00:00:00.0000000"},
      {639'336'180'301'234'567, "2026-12-23T10:20:30.1234567"},
      {630'874'655'999'999'999, "2000-02-29T23:59:59.9999999"},
      {3'155'378'975'999'999'999, "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& c : cases) {
    const SaveDateTime time = SaveDateTime::FromTicks(c.ticks, DateTimeKind::LocalAmbiguous);
    EXPECT_EQ(time.Text(), c.text);
    EXPECT_EQ(SaveDateTime::FromText(c.text, DateTimeKind::LocalAmbiguous), time) << c.text;
  }
}

// Apart from the empty text, each breaks one rule: no time, a space for the T, month 13, 29
// February in a common year, hour 24, year 0, a point without digits, eight fraction digits where
// a tick allows seven, and a trailing letter.
TEST(SaveDateTimeTest, RejectsTextsThatAreNoDate) {
  for (const char* text : {"", "2026-12-23", "2026-12-23 10:20:30", "2026-13-01T00:00:00", "2025-02-29T00:00:00",
                           "2026-12-23T24:00:00", "0000-01-01T00:00:00", "2026-12-23T10:20:30.", "2026-12-23T10:20:30.12345678",
                           "2026-12-23T10:20:30x"}) {
    EXPECT_FALSE(SaveDateTime::FromText(text, DateTimeKind::Local)) << text;
  }
}

// Gives whole seconds in the same layout as the first 19 characters of SaveDateTime's text, so the
// two can be compared as strings.
std::string LocalText(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

TEST(SaveDateTimeTest, LocalNowIsTheWallClockInLocalTime) {
  // std::time reads a coarse clock that can trail the precise one by a tick, so a second turning
  // over between the readings would fall outside [before, after]: read the precise clock too.
  const auto precise = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  // The reading under test must lie between these two, or the range searched below would not bound
  // it.
  const std::time_t before = precise();
  const SaveDateTime now = SaveDateTime::LocalNow();
  const std::time_t after = precise();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  // 19 characters reach to the end of the seconds and cut off the fraction, which LocalText does
  // not have.
  const std::string seconds = now.Text().substr(0, 19);
  bool within = false;  // a busy machine may take more than a second between the two readings
  for (std::time_t t = before; t <= after && !within; ++t) within = seconds == LocalText(t);
  EXPECT_TRUE(within) << seconds;
}

struct SetCase {
  const char* assignment;
  bool accepted;
};

class SetSaveFieldTest : public testing::TestWithParam<SetCase> {};

// A refused assignment must leave the record exactly as it was, not half changed.
TEST_P(SetSaveFieldTest, ChecksTheValueAgainstTheFieldType) {
  SaveData data;
  const SaveData before = data;
  const std::optional<std::string> error = SetSaveField(data, GetParam().assignment);
  EXPECT_EQ(!error, GetParam().accepted) << error.value_or("");
  if (error) {
    EXPECT_EQ(data, before);
  }
}

// Integers are tried at both 32-bit limits and one step beyond. Booleans take only the words true
// and false, while a string field accepts an empty value and null. Dates may be now, a date text
// or an object with ticks and kind; its ticks may not be negative or lie beyond year 9999, as
// 4611686018427387904 does. A bare number is no date, and an assignment needs both a known name
// and an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Values, SetSaveFieldTest,
    testing::Values(SetCase{"CoinAmount=2147483647", true}, SetCase{"CoinAmount=-2147483648", true},
                    SetCase{"CoinAmount=2147483648", false}, SetCase{"CoinAmount=-2147483649", false},
                    SetCase{"CoinAmount=1.5", false}, SetCase{"CoinAmount=abc", false}, SetCase{"CoinAmount=", false},
                    SetCase{"CoinAmount=true", false}, SetCase{"isGameRated=true", true},
                    SetCase{"isGameRated=1", false}, SetCase{"isGameRated=yes", false},
                    SetCase{"fishSelected=bluetang", true}, SetCase{"fishSelected=", true},
                    SetCase{"fishSelected=null", true}, SetCase{"LastOpenTime=now", true},
                    SetCase{"LastOpenTime=2026-12-23T10:20:30.1234567", true},
                    SetCase{"LastOpenTime=2026-12-23T10:20:30Z", true},
                    SetCase{R"(LastOpenTime={"ticks": 5, "kind": "Utc"})", true},
                    SetCase{R"(LastOpenTime={"ticks": -5, "kind": "Utc"})", false},
                    SetCase{R"(LastOpenTime={"ticks": 4611686018427387904, "kind": "Utc"})", false},
                    SetCase{R"(LastOpenTime={"ticks": 5, "kind": "Martian"})", false},
                    SetCase{"LastOpenTime=yesterday", false}, SetCase{"LastOpenTime=5", false},
                    SetCase{"noSuchField=1", false}, SetCase{"CoinAmount", false}, SetCase{"=1", false}),
    [](const testing::TestParamInfo<SetCase>& c) { return testing_support::CaseName(c.param.assignment); });

TEST(SetSaveFieldTest, SetsTheValueGiven) {
  SaveData data;
  EXPECT_FALSE(SetSaveField(data, "CoinAmount=-7"));
  EXPECT_FALSE(SetSaveField(data, "code5Redeemed=true"));
  EXPECT_FALSE(SetSaveField(data, "fishSelected=Fïsh ✓"));
  // Quotes make the difference: "null" in quotes stores the four-letter text, while bare null on
  // the next line empties the field.
  EXPECT_FALSE(SetSaveField(data, "gun1Selected=\"null\""));
  EXPECT_FALSE(SetSaveField(data, "gun2Selected=null"));
  EXPECT_FALSE(SetSaveField(data, "LastOpenTime=2026-12-23T10:20:30.1234567"));
  EXPECT_EQ(data.CoinAmount, -7);
  EXPECT_TRUE(data.code5Redeemed);
  EXPECT_EQ(data.fishSelected, "Fïsh ✓");
  EXPECT_EQ(data.gun1Selected, "null");
  EXPECT_EQ(data.gun2Selected, std::nullopt);
  // A date text without a zone is stored with kind Local.
  EXPECT_EQ(data.LastOpenTime, SaveDateTime::FromTicks(639'336'180'301'234'567, DateTimeKind::Local));
}

TEST(SaveDataToJsonTest, ShowsEveryFieldInRecordOrder) {
  SaveData data;
  data.gun2Selected.reset();
  data.LastOpenTime = SaveDateTime::FromTicks(639'336'180'301'234'567, DateTimeKind::LocalAmbiguous);
  const nlohmann::ordered_json json = SaveDataToJson(data);
  // Stops the test on a differing count, since the loop below indexes kSaveFields once per JSON
  // entry and could otherwise run past its end.
  ASSERT_EQ(json.size(), kSaveFields.size());
  std::size_t index = 0;
  for (const auto& [name, value] : json.items()) EXPECT_EQ(name, kSaveFields[index++].name);
  // An unset string is written as null, so the field still appears and the count and order hold.
  EXPECT_EQ(json["gun2Selected"], nullptr);
  // LocalAmbiguous is shown as plain Local, so the JSON does not tell the two kinds apart.
  EXPECT_EQ(json["LastOpenTime"]["kind"], "Local");
  EXPECT_EQ(json["LastOpenTime"]["ticks"], 639'336'180'301'234'567u);
}

}  // namespace
