#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/ContactMeetings.h"

namespace {

// A contact between objects `a` and `b` (collider serials 10a and 10b), of either kind.
plat::ContactEvent Contact(std::uint64_t a, std::uint64_t b, bool trigger = true) {
  return {{a, 10 * a}, {b, 10 * b}, trigger};
}

// The meetings as "first-second:kinds" with the kinds of their contacts in order (t trigger, s solid).
std::vector<std::string> Described(const plat::ContactMeetings& meetings) {
  std::vector<std::string> described;
  for (std::size_t i = 0; i < meetings.Count(); ++i) {
    const auto contacts = meetings.Contacts(i);
    std::string text = std::to_string(meetings.First(i)) + "-" + std::to_string(meetings.Second(i)) + ":";
    for (const auto& contact : contacts) text += contact.trigger ? 't' : 's';
    described.push_back(text);
  }
  return described;
}

struct GroupingCase {
  const char* name;
  std::vector<plat::ContactEvent> contacts;
  std::vector<std::string> meetings;
};

class PhysicsContactMeetings : public testing::TestWithParam<GroupingCase> {};

// Whatever order Box2D began them in, meetings come in the order their objects were made.
TEST_P(PhysicsContactMeetings, ArePairsOfObjectsInTheOrderTheyWereMade) {
  plat::ContactMeetings meetings;
  meetings.Gather(GetParam().contacts);
  EXPECT_EQ(Described(meetings), GetParam().meetings);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsEachGrouping, PhysicsContactMeetings,
    testing::Values(
        GroupingCase{"None", {}, {}},
        GroupingCase{"OnePerPair", {Contact(5, 2), Contact(1, 9), Contact(3, 4)}, {"1-9:t", "2-5:t", "3-4:t"}},
        // A rocket's trigger and solid areas both touching a swimmer, named either way round.
        GroupingCase{"BothAreasOfOnePair",
                     {Contact(7, 3, false), Contact(3, 7, true)},
                     {"3-7:st"}},
        GroupingCase{"ALaterContactJoinsItsPairsMeeting",
                     {Contact(8, 1), Contact(2, 6), Contact(1, 8, false), Contact(6, 2), Contact(4, 5)},
                     {"1-8:ts", "2-6:tt", "4-5:t"}},
        // One object in several pairs: each pair is its own meeting.
        GroupingCase{"OneObjectInManyPairs",
                     {Contact(9, 3), Contact(3, 1), Contact(2, 3), Contact(3, 9, false)},
                     {"1-3:t", "2-3:t", "3-9:ts"}}),
    [](const testing::TestParamInfo<GroupingCase>& grouping) { return std::string(grouping.param.name); });

// Gathering again forgets the last step's meetings.
TEST(PhysicsContactMeetingsAgain, HoldOnlyTheLatestStepsContacts) {
  plat::ContactMeetings meetings;
  meetings.Gather({Contact(1, 2), Contact(3, 4)});
  meetings.Gather({Contact(4, 3, false)});
  EXPECT_EQ(Described(meetings), std::vector<std::string>{"3-4:s"});
}

}  // namespace
