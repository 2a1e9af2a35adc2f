/*
 * Checks which reminders are left in the phone's scheduler after a scene with the phone services
 * starts. A test sets the games played and the rating in the record, enters the scene and reads
 * the recording scheduler, whose notifications are reduced to a kind and a delay in hours for
 * comparison with the two expected plans. The record must be set before the scene is entered,
 * because the manager decides at its start. Further tests drive a NotifSender directly to check
 * how it draws the name in a title.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/ManagersFixture.h"
#include "platform/device/recording/RecordingNotificationScheduler.h"
#include "platform/engine/GameObject.h"
#include "scenes/services/ServiceObjects.h"
#include "services/GameNotifMgr.h"
#include "services/NotifSender.h"
#include "support/CaseNames.h"

namespace {

using game::GameNotifMgr;
using game::NotifSender;

// Labels for the comparison only; KindOf maps the real notification texts to them.
constexpr const char* kFreeCoin = "free coin";
constexpr const char* kMissingYou = "missing you";

// A reminder as the player would read it: which of the two, and after how many hours.
struct Seen {
  std::string kind;
  double hours;
  // Hours are compared exactly, which holds because whole hours divide evenly: 18000 s / 3600 = 5.
  friend bool operator==(const Seen&, const Seen&) = default;
  // GoogleTest prints values through this operator, so a failed plan is listed as "free coin 5 h"
  // and not as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.kind << " " << seen.hours << " h";
  }
};

bool EndsWith(const std::string& text, const std::string& ending) {
  // The size test comes first because the sizes are unsigned: with a text shorter than the ending
  // the subtraction would wrap round and compare would throw.
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The free coin title is fixed and compared whole; the other starts with a random name, so only
// its ending counts. Any other wording comes back with its title, matches no plan and shows up in
// the failure.
std::string KindOf(const plat::Notification& reminder) {
  if (reminder.title == "Your free coin is ready" && reminder.message == "Open the game and get it Now!") return kFreeCoin;
  if (EndsWith(reminder.title, " is Missing You!") && reminder.message == "Open the game and play it now!") {
    return kMissingYou;
  }
  return "unknown: " + reminder.title;
}

std::vector<Seen> Read(const std::vector<plat::Notification>& pending) {
  std::vector<Seen> seen;
  // The delay is counted in seconds. Dividing by 3600.0 keeps fractions, so a delay of 5400 s
  // would show as 1.5 h and not pass as 1.
  for (const auto& reminder : pending) seen.push_back({KindOf(reminder), reminder.delay.count() / 3600.0});
  return seen;
}

// Both plans are compared as vectors, so the order in which the reminders were scheduled counts as
// well as their number and hours.
const std::vector<Seen> kNewPlayerPlan = {
    {kFreeCoin, 5}, {kMissingYou, 12}, {kFreeCoin, 24}, {kMissingYou, 36}, {kFreeCoin, 48}};
const std::vector<Seen> kRegularPlayerPlan = {{kFreeCoin, 3},    {kFreeCoin, 6},    {kMissingYou, 12},
                                              {kMissingYou, 24}, {kFreeCoin, 36},   {kMissingYou, 48},
                                              {kMissingYou, 60}, {kFreeCoin, 72}};

// A menu scene that carries the phone services, entered from a scene without them.
class RemindersTest : public game_test::ManagersFixture {
 protected:
  static constexpr const char* kMenu = "menu";

  // Registering only stores the builder; the services come into being when a test loads the menu.
  // The frame lets the scene without them run first.
  RemindersTest() {
    engine().RegisterScene(kMenu, [](plat::Engine& e) { scenes::services::AddPlatformServices(e); });
    scene_.Frames(1);
  }

  plat::RecordingNotificationScheduler& Scheduler() {
    // A cast to a reference throws if the device has some other scheduler, so a wrong setup fails
    // at once.
    return dynamic_cast<plat::RecordingNotificationScheduler&>(engine().System<plat::Device>().notifications());
  }
  GameNotifMgr& Manager() {
    // Looked up on each call, as the object comes with the scene; a scene with the services has to
    // be loaded first.
    return *engine().FindWithTag("NotifMgr")->GetComponent<GameNotifMgr>();
  }
  // What an earlier visit left in the phone's scheduler.
  void LeaveEarlierReminder() { Scheduler().pending.push_back({.title = "earlier", .message = "from before"}); }

  // The frame after the load is what runs the start methods, and with them the scheduling.
  void EnterMenu() {
    engine().LoadScene(kMenu);
    scene_.Frames(1);
  }
};

// When keepsEarlier is set the manager must neither cancel nor add anything, and plan is null
// because it is not read.
struct PlanCase {
  int gamePlayed;
  bool rated;
  bool keepsEarlier;
  const std::vector<Seen>* plan;  // the reminders waiting afterwards, when not kept
  bool openRateWindow;
};

// The rating is part of the text because the rows for 3 and for 4 games each come in pairs that
// differ in nothing else.
void PrintTo(const PlanCase& c, std::ostream* out) {
  *out << c.gamePlayed << " games, " << (c.rated ? "rated" : "not rated");
}

class ReminderPlans : public RemindersTest, public testing::WithParamInterface<PlanCase> {};

TEST_P(ReminderPlans, FollowTheGamesPlayed) {
  const PlanCase& c = GetParam();
  Record().gamePlayed = c.gamePlayed;
  Record().isGameRated = c.rated;
  LeaveEarlierReminder();
  EnterMenu();
  if (c.keepsEarlier) {
    EXPECT_EQ(Scheduler().cancelAllCount, 0);
    ASSERT_EQ(Scheduler().pending.size(), 1u);
    EXPECT_EQ(Scheduler().pending[0].title, "earlier");
  } else {
    // One cancel and an exact match of the plan together show that the earlier reminder is gone
    // and none was scheduled twice.
    EXPECT_EQ(Scheduler().cancelAllCount, 1);
    EXPECT_EQ(Read(Scheduler().pending), *c.plan);
  }
  EXPECT_EQ(Manager().openRateWindow, c.openRateWindow);
}

// The rows sit on the edges of the rule: up to 2 games give the new player's plan, exactly 3
// leaves the scheduler untouched, 4 and more give the regular plan. The rate window opens from 4
// games on, and only for an unrated game.
INSTANTIATE_TEST_SUITE_P(Table, ReminderPlans,
                         testing::Values(PlanCase{0, false, false, &kNewPlayerPlan, false},
                                         PlanCase{1, false, false, &kNewPlayerPlan, false},
                                         PlanCase{2, true, false, &kNewPlayerPlan, false},
                                         PlanCase{3, false, true, nullptr, false},
                                         PlanCase{3, true, true, nullptr, false},
                                         PlanCase{4, false, false, &kRegularPlayerPlan, true},
                                         PlanCase{4, true, false, &kRegularPlayerPlan, false},
                                         PlanCase{250, false, false, &kRegularPlayerPlan, true}),
                         testing_support::ByPrintedValue);

TEST_F(RemindersTest, EachStartOfTheSceneReplacesTheSetBeforeIt) {
  Record().gamePlayed = 5;
  EnterMenu();
  Record().gamePlayed = 1;  // rare, but the newest count always decides
  EnterMenu();
  EXPECT_EQ(Scheduler().cancelAllCount, 2);
  // Five reminders, not 8 + 5 = 13: the regular plan of the first visit was cancelled before the
  // second was made.
  EXPECT_EQ(Read(Scheduler().pending), kNewPlayerPlan);
}

TEST_F(RemindersTest, TheDecisionIsMadeBeforeTheHallReadsIt) {
  // The hall builds its panels after the services, so its start runs after the manager's.
  struct HallStart : plat::Component {
    // Starts as false, so the test also fails if OnStart did not run.
    bool seen = false;
    void OnStart() override {
      seen = engine().FindWithTag("NotifMgr")->GetComponent<GameNotifMgr>()->openRateWindow;
    }
  };
  // Four games without a rating is a case where the window opens, so the hall must see true in the
  // same frame in which the manager decided.
  Record().gamePlayed = 4;
  HallStart* hall = nullptr;
  engine().RegisterScene("hall", [&hall](plat::Engine& e) {
    scenes::services::AddPlatformServices(e);
    hall = &e.CreateObject("hall").AddComponent<HallStart>();
  });
  engine().LoadScene("hall");
  scene_.Frames(1);
  EXPECT_TRUE(hall->seen);
}

class TestNotification : public RemindersTest, public testing::WithParamInterface<bool> {};

TEST_P(TestNotification, IsSentOnlyWhenTesting) {
  engine().RegisterScene("testing", [testing = GetParam()](plat::Engine& e) {
    scenes::services::AddPlatformServices(e);
    // The builder runs before any start method, so the flag is set by the time the manager looks
    // at it.
    e.FindWithTag("NotifMgr")->GetComponent<GameNotifMgr>()->testing = testing;
  });
  engine().LoadScene("testing");
  scene_.Frames(1);
  EXPECT_EQ(Scheduler().testNotifications, GetParam() ? 1 : 0);
  // The test notification is counted apart, so the plan has the same five entries with and without
  // it.
  EXPECT_EQ(Scheduler().pending.size(), kNewPlayerPlan.size());
}

INSTANTIATE_TEST_SUITE_P(Table, TestNotification, testing::Bool(), [](const testing::TestParamInfo<bool>& testing) {
  return std::string(testing.param ? "Testing" : "NotTesting");
});

TEST_F(RemindersTest, EveryReminderRingsWithTheRedBell) {
  // The regular plan holds both kinds of reminder, so the look of each is covered.
  Record().gamePlayed = 4;
  EnterMenu();
  // With nothing pending the loop would check nothing and the test would pass.
  ASSERT_FALSE(Scheduler().pending.empty());
  for (const auto& reminder : Scheduler().pending) {
    SCOPED_TRACE(reminder.title);
    EXPECT_EQ(reminder.smallIcon, plat::kBellIcon);
    // The outer parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(reminder.smallIconColor, (plat::Color{1.0f, 0.3f, 0.15f, 1.0f}));
    EXPECT_TRUE(reminder.sound);
    EXPECT_TRUE(reminder.vibration);
    EXPECT_TRUE(reminder.light);
  }
}

// A sender on its own, with a given names list.
class MissingYouTitle : public RemindersTest {
 protected:
  // The tests call the sender straight away without running a frame, so the names are filled in
  // here. The engine owns the component.
  NotifSender& Sender(std::vector<std::string> names) {
    auto& sender = engine().CreateObject("sender").AddComponent<NotifSender>();
    sender.names = std::move(names);
    return sender;
  }
  // Seeds the engine's shared random source, then sends through a new sender, so equal arguments
  // repeat the same draws. The count must be at least 1, because the last title is read at the
  // end.
  std::vector<std::string> Titles(std::uint32_t seed, int count) {
    engine().random().Seed(seed);
    NotifSender& sender = Sender({"Ana", "Bo", "Cy", "Di", "Ed", "Fay", "Gus"});
    // Drops what an earlier call in the same test left, so only this call's titles are returned.
    Scheduler().pending.clear();
    for (int i = 0; i < count; ++i) sender.WeMissYouNotifHour(12.0);
    std::vector<std::string> titles;
    for (const auto& reminder : Scheduler().pending) titles.push_back(reminder.title);
    EXPECT_EQ(sender.notifTitle, titles.back());
    return titles;
  }
};

TEST_F(MissingYouTitle, NamesOneOfTheFirstFiveAndEachOfThem) {
  // Seven names are given but the last two must not turn up. With even draws, 200 of them miss a
  // given one of the five with a chance of 0.8 to the power 200, about 4e-20, and the fixed seed
  // makes the result repeatable.
  const auto titles = Titles(7u, 200);
  const std::set<std::string> seen(titles.begin(), titles.end());
  EXPECT_EQ(seen, (std::set<std::string>{"Ana is Missing You!", "Bo is Missing You!", "Cy is Missing You!",
                                         "Di is Missing You!", "Ed is Missing You!"}));
}

TEST_F(MissingYouTitle, TheSameSeedNamesTheSameOnes) { EXPECT_EQ(Titles(42u, 20), Titles(42u, 20)); }

struct ShortListCase {
  std::vector<std::string> names;
  std::set<std::string> titles;
};

class ShortNameLists : public MissingYouTitle, public testing::WithParamInterface<ShortListCase> {};

// A scene with fewer names than it should have still sends sensible titles, or none at all.
TEST_P(ShortNameLists, DrawFromTheNamesThereAre) {
  NotifSender& sender = Sender(GetParam().names);
  Scheduler().pending.clear();
  // With two names, fifty even draws practically always show both. With no names the set stays
  // empty, which means that nothing was scheduled at all.
  for (int i = 0; i < 50; ++i) sender.WeMissYouNotifHour(24.0);
  std::set<std::string> seen;
  for (const auto& reminder : Scheduler().pending) seen.insert(reminder.title);
  EXPECT_EQ(seen, GetParam().titles);
}

INSTANTIATE_TEST_SUITE_P(Table, ShortNameLists,
                         testing::Values(ShortListCase{{}, {}},
                                         ShortListCase{{"Ana", "Bo"}, {"Ana is Missing You!", "Bo is Missing You!"}}),
                         [](const testing::TestParamInfo<ShortListCase>& c) {
                           // Gives "NoNames" and "Names_Ana_Bo". GoogleTest accepts only letters,
                           // digits and underscores here, so names in the table have to keep to
                           // those.
                           std::string names = c.param.names.empty() ? "NoNames" : "Names";
                           for (const auto& name : c.param.names) names += "_" + name;
                           return names;
                         });

}  // namespace
