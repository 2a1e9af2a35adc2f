/*
 * Checks that a recorded run survives being packed and read back, and that damaged or foreign
 * files are refused with a reason. PlayedFrames gives one varied stream of steps and input, which
 * the frame test sends through ReplayFrameWriter and ReplayFrameReader and compares event by
 * event. AReplay puts the same stream into a filled-in ReplayFile, which the file tests encode,
 * alter and read again, and which the store test keeps several times over with a stage, distance
 * and seed for each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/replay/ReplayBytes.h"
#include "services/replay/ReplayFile.h"
#include "services/replay/ReplayFrames.h"
#include "services/replay/ReplayStore.h"
#include "support/FreshFolder.h"

namespace {

using plat::InputEvent;
using Type = plat::InputEvent::Type;

InputEvent Pointer(Type type, float x, float y, int pointer = InputEvent::kMouse) {
  InputEvent event;
  event.type = type;
  event.position = {x, y};
  event.pointer = pointer;
  return event;
}

InputEvent Key(Type type, plat::Key key) {
  InputEvent event;
  event.type = type;
  event.key = key;
  return event;
}

bool Same(const InputEvent& a, const InputEvent& b) {
  return a.type == b.type && a.key == b.key && a.text == b.text && a.width == b.width && a.height == b.height && a.pointer == b.pointer &&
         std::bit_cast<std::uint32_t>(a.position.x) == std::bit_cast<std::uint32_t>(b.position.x) &&
         std::bit_cast<std::uint32_t>(a.position.y) == std::bit_cast<std::uint32_t>(b.position.y) &&
         std::bit_cast<std::uint32_t>(a.wheel) == std::bit_cast<std::uint32_t>(b.wheel);
}

// Frames as a window and a phone give them: jittery steps, long stretches of nothing, a mouse in
// whole pixels, two fingers at fractions of a pixel that are no sixteenth, keys, a wheel, a resize,
// focus lost and back, text typed into a field, and the close.
std::vector<game::ReplayFrame> PlayedFrames() {
  // Steps are counted in ReplayStep units, 1000 to a sixtieth of a second: 20000 is a third of a
  // second and 0 a frame in which no time passes.
  std::vector<game::ReplayFrame> frames;
  InputEvent resized;
  resized.type = Type::Resized;
  resized.width = 2520;
  resized.height = 1080;
  InputEvent wheel = Pointer(Type::Wheel, 300.0f, 200.0f);
  wheel.wheel = -1.5f;
  frames.push_back({1000, {resized}});
  // With the 70 below, these make 270 of the 279 frames. At even one byte each they would break
  // the 150-byte bound in the frame test, so they have to be stored as counts.
  for (int i = 0; i < 200; ++i) frames.push_back({1000, {}});
  frames.push_back({1003, {Pointer(Type::PointerDown, 640.0f, 360.0f)}});
  frames.push_back({997, {Pointer(Type::PointerMove, 641.0f, 350.0f), Pointer(Type::PointerUp, 641.0f, 350.0f)}});
  // The first finger mixes both kinds of fraction: 123.456 has no exact sixteenth, while 124.0625
  // is 124 and one sixteenth.
  frames.push_back({1200, {Pointer(Type::PointerDown, 123.456f, 987.654f, 1), Pointer(Type::PointerDown, 2000.1f, 5.03f, 2),
                           Pointer(Type::PointerMove, 124.0625f, 990.5f, 1), Pointer(Type::PointerUp, 2000.1f, 5.03f, 2)}});
  frames.push_back({0, {Key(Type::KeyDown, plat::Key::Space), Key(Type::KeyUp, plat::Key::Space), wheel}});
  frames.push_back({20000, {InputEvent{.type = Type::FocusLost}}});
  for (int i = 0; i < 70; ++i) frames.push_back({20000, {}});
  frames.push_back({1000, {InputEvent{.type = Type::FocusGained}, Key(Type::KeyDown, plat::Key::Other)}});
  // The last letter takes two bytes in UTF-8, so the nine characters are ten bytes; a length
  // counted in characters would cut it.
  frames.push_back({1000, {InputEvent{.type = Type::TextTyped, .text = "KORIMAL-ü"}, InputEvent{.type = Type::TextErased},
                           InputEvent{.type = Type::TextSubmitted}}});
  frames.push_back({1000, {Pointer(Type::PointerMove, -40.0f, -3.25f), InputEvent{.type = Type::Quit}}});
  return frames;
}

TEST(ReplayFrames, EveryStepAndEventComesBackExactly) {
  const std::vector<game::ReplayFrame> played = PlayedFrames();
  game::ReplayFrameWriter writer;
  for (const auto& frame : played) writer.Add(frame.step, frame.events);
  const std::vector<std::uint8_t> bytes = writer.Bytes();
  writer.Add(1000, {});  // adding after a look at the stream so far changes nothing before it

  game::ReplayFrameReader reader(bytes);
  for (std::size_t i = 0; i < played.size(); ++i) {
    const auto frame = reader.Next();
    ASSERT_TRUE(frame) << "frame " << i;
    EXPECT_EQ(frame->step, played[i].step) << "frame " << i;
    ASSERT_EQ(frame->events.size(), played[i].events.size()) << "frame " << i;
    for (std::size_t e = 0; e < played[i].events.size(); ++e) {
      EXPECT_TRUE(Same(frame->events[e], played[i].events[e])) << "frame " << i << " event " << e;
    }
  }
  // Running out is no failure: Next gives nothing while Failed stays false.
  EXPECT_FALSE(reader.Next());
  EXPECT_FALSE(reader.Failed());
  EXPECT_LT(bytes.size(), 150u) << "quiet frames are counted, not written";
}

// A second has 60000 units. 0.0166671 s would be 1000.026 of them, no whole count, so it is
// refused instead of rounded, and so is NaN. The way back must give the very same double, hence no
// tolerance.
TEST(ReplayFrames, ARunnersStepsComeBackAsTheSameNumbers) {
  EXPECT_EQ(game::ReplayStep::Units(1.0 / 60.0), 1000u);
  EXPECT_EQ(game::ReplayStep::Seconds(1000), 1.0 / 60.0);
  EXPECT_EQ(game::ReplayStep::Units(0.0), 0u);
  EXPECT_FALSE(game::ReplayStep::Units(0.0166671));
  EXPECT_FALSE(game::ReplayStep::Units(std::nan("")));
}

// The numbers differ from field to field, so that swapped fields show up. frameCount stands on its
// own: it is 4000 beside a stream of 279 frames, which neither reading nor Playable objects to.
game::ReplayFile AReplay() {
  game::ReplayFile replay;
  replay.runner = game::ReplayRunner::Window;
  replay.seed = 77;
  replay.flags = game::ReplayFlags::kKeysAndMouse | game::ReplayFlags::kKeyCaps;
  replay.startScene = "3Hall";
  replay.startSave = {1, 2, 3, 4};
  // Must follow startSave: Playable compares the two and reports StartChanged when they no longer
  // match.
  replay.startSaveHash = game::Fnv1a64(replay.startSave);
  replay.startPrefs = {'{', '}'};
  replay.languages = {"de-DE", "en"};
  replay.stage = "arthurLake";
  replay.runFirstFrame = 300;
  replay.frameCount = 4000;
  replay.endedBy = game::ReplayEnd::ProgramClosed;
  replay.distance = 3;
  replay.heights = {-120, 0, 455, 400};
  replay.logLines = 12;
  replay.logHash = 0x1234567890abcdefULL;
  replay.endRecordHash = 0xfedcba0987654321ULL;
  game::ReplayFrameWriter writer;
  for (const auto& frame : PlayedFrames()) writer.Add(frame.step, frame.events);
  replay.frames = writer.Bytes();
  return replay;
}

TEST(ReplayFile, ReadsBackWhatItWrote) {
  const game::ReplayFile written = AReplay();
  const game::ReplayRead read = game::ReadReplay(written.Encode());
  ASSERT_TRUE(read.file) << read.message;
  const game::ReplayFile& file = *read.file;
  // AReplay never sets build, so a new ReplayFile starts out with the name of the running build.
  EXPECT_EQ(file.build, game::ReplayFile::ThisBuild());
  EXPECT_EQ(file.runner, written.runner);
  EXPECT_EQ(file.seed, 77u);
  EXPECT_EQ(file.flags, written.flags);
  EXPECT_EQ(file.startScene, "3Hall");
  EXPECT_EQ(file.startSave, written.startSave);
  EXPECT_EQ(file.startPrefs, written.startPrefs);
  EXPECT_EQ(file.languages, written.languages);
  EXPECT_EQ(file.stage, "arthurLake");
  EXPECT_EQ(file.runFirstFrame, 300u);
  EXPECT_EQ(file.frameCount, 4000u);
  EXPECT_EQ(file.endedBy, game::ReplayEnd::ProgramClosed);
  EXPECT_EQ(file.distance, 3u);
  EXPECT_EQ(file.heights, written.heights);
  EXPECT_EQ(file.logLines, 12u);
  EXPECT_EQ(file.logHash, written.logHash);
  EXPECT_EQ(file.endRecordHash, written.endRecordHash);
  EXPECT_EQ(file.frames, written.frames);
  EXPECT_EQ(file.Playable(), game::ReplayProblem::None);
}

// Each way a file can fail to be a replay this build plays, as read (the program's own refusals,
// with its messages and exit code, are in ReplayProgramTest).
TEST(ReplayFile, RefusesWhatItCannotPlay) {
  const std::vector<std::uint8_t> good = AReplay().Encode();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    game::ReplayProblem problem;
  };
  std::vector<Case> cases;
  cases.push_back({"a save file", {0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0}, game::ReplayProblem::NotAReplay});
  cases.push_back({"nothing", {}, game::ReplayProblem::NotAReplay});
  cases.push_back({"cut off", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}, game::ReplayProblem::Damaged});
  // The check sits at the very end, so losing one byte is enough to spoil it.
  cases.push_back({"its check cut off", {good.begin(), good.end() - 1}, game::ReplayProblem::Damaged});
  std::vector<std::uint8_t> flipped = good;
  flipped[flipped.size() / 2] ^= 0x10;
  cases.push_back({"a byte changed", flipped, game::ReplayProblem::Damaged});
  std::vector<std::uint8_t> newer = good;
  // Byte 8 is where the reader finds the version. The check at the end is not renewed, yet the
  // answer must be NewerVersion and not Damaged, so the version has to be judged first.
  newer[8] = 2;
  cases.push_back({"a newer version", newer, game::ReplayProblem::NewerVersion});
  for (const Case& c : cases) {
    const game::ReplayRead read = game::ReadReplay(c.bytes);
    EXPECT_FALSE(read.file) << c.name;
    EXPECT_EQ(read.problem, c.problem) << c.name;
    EXPECT_FALSE(read.message.empty()) << c.name;
  }

  game::ReplayFile other = AReplay();
  other.build = "driftscale 0.1.0 emscripten 3.1.6 wasm32";
  // A replay from another build still reads; only Playable turns it away.
  EXPECT_EQ(game::ReadReplay(other.Encode()).file->Playable(), game::ReplayProblem::OtherBuild);
  EXPECT_NE(game::WhyNotPlayable(other).find("emscripten"), std::string::npos);
  game::ReplayFile changed = AReplay();
  // The hash still belongs to {1, 2, 3, 4}. Encode runs after the change, so the file itself is
  // whole and only the start save fails to match.
  changed.startSave[0] = 9;
  EXPECT_EQ(game::ReadReplay(changed.Encode()).file->Playable(), game::ReplayProblem::StartChanged);
}

// Each run's seed is its index, so a file read back tells which run it holds; file numbers start
// at 1, so run-000008 has seed 7. The recent five are runs 4 to 8. Both best runs, numbers 2 and
// 3, have dropped out of those and must still be found through BestOf.
TEST(ReplayStore, KeepsTheLastRunsAndTheFurthestOfEachStage) {
  const std::filesystem::path data = testing_support::FreshFolder("replay-store");
  const game::ReplayStore store(data);
  EXPECT_FALSE(store.Latest());
  // The last stage name is a path that climbs out of the folder, with the longest distance of all.
  // Its run is kept among the recent ones, but it gets no file as a stage's best.
  const std::vector<std::pair<const char*, int>> runs{{"portOfSouthampton", 30}, {"portOfSouthampton", 90},
                                                      {"arthurLake", 10},        {"portOfSouthampton", 90},
                                                      {"portOfSouthampton", 20}, {"arthurLake", 5},
                                                      {"arthurLake", 8},         {"../../elsewhere", 500}};
  std::vector<std::uint64_t> seeds;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    game::ReplayFile replay = AReplay();
    replay.stage = runs[i].first;
    replay.distance = static_cast<std::uint64_t>(runs[i].second);
    replay.seed = static_cast<std::uint32_t>(i);
    std::string error;
    ASSERT_TRUE(store.Keep(replay, error)) << error;
  }
  const auto recent = store.Recent();
  ASSERT_EQ(recent.size(), game::ReplayStore::kRecent);
  EXPECT_EQ(recent.front().filename(), "run-000008.replay");
  EXPECT_EQ(recent.back().filename(), "run-000004.replay");
  EXPECT_EQ(game::ReadReplayFile(recent.front()).file->seed, 7u);

  // Dereferences BestOf unchecked, so ask it only about stages that have a best run.
  const auto seedOfBest = [&](const char* stage) { return game::ReadReplayFile(*store.BestOf(stage)).file->seed; };
  EXPECT_EQ(seedOfBest("portOfSouthampton"), 1u) << "the first run to 90 m, not the later tie";
  EXPECT_EQ(seedOfBest("arthurLake"), 2u);
  EXPECT_FALSE(store.BestOf("sphinxOase"));
  EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "elsewhere.replay"));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(store.Folder())) ++files;
  // The recent runs plus one best for each of two stages; older runs are deleted, not just left
  // out of Recent.
  EXPECT_EQ(files, game::ReplayStore::kRecent + 2);
}

}  // namespace
