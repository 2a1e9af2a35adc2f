#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Input.h"
#include "services/replay/ReplayBytes.h"

namespace game {

// A frame's real-time step in a replay, in 1/60000 s: a headless frame is exactly 1000, and the
// window and page runners round each step to this unit (carrying the rest to the next frame), so
// that `Seconds(units)` gives the engine the very same number again.
struct ReplayStep {
  static constexpr std::uint32_t kPerSecond = 60000;
  static constexpr std::uint32_t kHeadless = 1000;
  static double Seconds(std::uint32_t units) { return static_cast<double>(units) / kPerSecond; }
  // The units of a step a runner rounded (or 1000 for 1/60 s); nothing for a step that is no whole unit.
  static std::optional<std::uint32_t> Units(double seconds);
};

// One recorded frame: its step and the events pushed from outside the loop before it.
struct ReplayFrame {
  std::uint32_t step = ReplayStep::kHeadless;
  std::vector<plat::InputEvent> events;
};

// The frames of a replay as a compact token stream. Frames that repeat the last step with no
// events are counted in runs; a frame's step is written as its change from the last one, and
// pointer positions as changes in sixteenths of a pixel (any other value as the float it is).
class ReplayFrameWriter {
 public:
  void Add(std::uint32_t step, std::span<const plat::InputEvent> events);
  std::uint64_t Count() const { return count_; }
  // The stream so far (the frames added up to now); adding goes on after.
  std::vector<std::uint8_t> Bytes() const;

 private:
  void Event(const plat::InputEvent& event);
  void Coordinate(float value, float& previous);

  ReplayBytesOut out_;
  std::uint64_t idle_ = 0;  // frames of the run not yet written
  std::uint64_t count_ = 0;
  std::uint32_t lastStep_ = ReplayStep::kHeadless;
  float lastX_ = 0.0f;
  float lastY_ = 0.0f;
};

// Reads the stream back frame by frame.
class ReplayFrameReader {
 public:
  explicit ReplayFrameReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
  // The next frame; nothing at the end of the stream or when it is broken (Failed).
  std::optional<ReplayFrame> Next();
  bool Failed() const { return failed_; }

 private:
  std::optional<plat::InputEvent> Event();
  std::optional<float> Coordinate(float& previous);
  bool Fail() {
    failed_ = true;
    return false;
  }

  ReplayBytesIn in_;
  std::uint64_t idle_ = 0;
  std::uint32_t lastStep_ = ReplayStep::kHeadless;
  float lastX_ = 0.0f;
  float lastY_ = 0.0f;
  bool failed_ = false;
};

}  // namespace game
