/*
 * Packs frames into a token stream and unpacks them again, with writer and reader as mirror
 * images. Both start from the same last step and pointer position and update them in the same
 * order, so a field added or moved on one side must change on the other. An even token is a run of
 * idle frames; an odd one is a frame with its step change and events. The writer holds an idle run
 * back until a different frame arrives, while the reader hands it out one frame per call. The
 * first malformed value makes the reader fail for good.
 */
#include "services/replay/ReplayFrames.h"

#include <cmath>

namespace game {
namespace {

using Type = plat::InputEvent::Type;
constexpr float kCoordinateUnit = 16.0f;  // sixteenths of a pixel
// The reader refuses type bytes above this, so it has to name the highest type that may be
// recorded.
constexpr int kLastType = static_cast<int>(Type::TextSubmitted);
constexpr std::size_t kLongestText = 4096;  // bytes of one typed text
constexpr int kLastKey = static_cast<int>(plat::Key::Other);
// The token has two bits for the event count: 0 to 2 stand for themselves, and 3 says the real
// count follows as its own varint.
constexpr std::uint64_t kCountFollows = 3;

bool IsPointer(Type type) { return type == Type::PointerDown || type == Type::PointerUp || type == Type::PointerMove; }
bool IsKey(Type type) { return type == Type::KeyDown || type == Type::KeyUp; }

}  // namespace

std::optional<std::uint32_t> ReplayStep::Units(double seconds) {
  // The negated test refuses NaN as well as negative steps.
  if (!(seconds >= 0.0) || seconds > 3600.0) return std::nullopt;
  const auto units = static_cast<std::uint32_t>(std::llround(seconds * kPerSecond));
  // Only a step that converts back to the identical double passes: 1/60 s gives 1000, while
  // 0.01001 s is 600.6 units and is refused.
  if (Seconds(units) != seconds) return std::nullopt;
  return units;
}

void ReplayFrameWriter::Add(std::uint32_t step, std::span<const plat::InputEvent> events) {
  ++count_;
  if (step == lastStep_ && events.empty()) {
    ++idle_;
    return;
  }
  // The run held back goes out first to keep the frames in order. Doubling leaves the low bit
  // clear: 5 idle frames become 10.
  if (idle_ > 0) out_.Varint(idle_ * 2);
  idle_ = 0;
  const std::int64_t change = static_cast<std::int64_t>(step) - static_cast<std::int64_t>(lastStep_);
  lastStep_ = step;
  const std::uint64_t shown = events.size() < kCountFollows ? events.size() : kCountFollows;
  // Bit 0 marks a frame, bits 1 and 2 hold the count, and the step change sits above them. An
  // unchanged step with one event gives 3.
  out_.Varint((ReplayBytesOut::Zigzag(change) << 3) | (shown << 1) | 1);
  if (shown == kCountFollows) out_.Varint(events.size());
  for (const plat::InputEvent& event : events) Event(event);
}

std::vector<std::uint8_t> ReplayFrameWriter::Bytes() const {
  // The pending run is closed on a copy only, so later idle frames can still lengthen it in the
  // writer.
  ReplayBytesOut copy = out_;
  if (idle_ > 0) copy.Varint(idle_ * 2);
  return copy.Take();
}

// A type with no branch here, such as TextSubmitted, is written as its type byte alone.
void ReplayFrameWriter::Event(const plat::InputEvent& event) {
  out_.Byte(static_cast<std::uint8_t>(event.type));
  if (IsPointer(event.type)) out_.Varint(static_cast<std::uint64_t>(event.pointer));
  if (IsPointer(event.type) || event.type == Type::Wheel) {
    Coordinate(event.position.x, lastX_);
    Coordinate(event.position.y, lastY_);
  }
  if (event.type == Type::Wheel) out_.Float(event.wheel);
  if (IsKey(event.type)) out_.Byte(static_cast<std::uint8_t>(event.key));
  if (event.type == Type::Resized) {
    out_.Varint(static_cast<std::uint64_t>(event.width));
    out_.Varint(static_cast<std::uint64_t>(event.height));
  }
  if (event.type == Type::TextTyped) out_.Text(event.text);
}

// A position in whole sixteenths of a pixel (a mouse's whole pixels, most fingers) is written as
// its change from the axis's last one; any other value as its float, so every value comes back exact.
void ReplayFrameWriter::Coordinate(float value, float& previous) {
  const float change = (value - previous) * kCoordinateUnit;
  const auto steps = static_cast<std::int64_t>(std::lround(change));
  // Tests the sum the reader will compute. From 10 to 10.5 is 8 steps; 10.3 would come back as
  // 10.3125, so it goes out as a float.
  if (std::isfinite(change) && std::fabs(change) < 1e7f && previous + static_cast<float>(steps) / kCoordinateUnit == value) {
    out_.Varint(ReplayBytesOut::Zigzag(steps) << 1);
  } else {
    out_.Varint(1);
    out_.Float(value);
  }
  previous = value;
}

std::optional<ReplayFrame> ReplayFrameReader::Next() {
  if (failed_) return std::nullopt;
  if (idle_ > 0) {
    --idle_;
    return ReplayFrame{lastStep_, {}};
  }
  if (in_.AtEnd()) return std::nullopt;
  const auto token = in_.Varint();
  // A zero token would be a run of no frames, and the subtraction below would wrap it to a huge
  // count.
  if (!token || *token == 0) return Fail(), std::nullopt;
  if ((*token & 1) == 0) {
    // One frame of the run is returned now, so a token of 10 leaves 4 for later calls.
    idle_ = *token / 2 - 1;
    return ReplayFrame{lastStep_, {}};
  }
  const std::int64_t step = static_cast<std::int64_t>(lastStep_) + ReplayBytesIn::Unzigzag(*token >> 3);
  if (step < 0 || step > static_cast<std::int64_t>(UINT32_MAX)) return Fail(), std::nullopt;
  lastStep_ = static_cast<std::uint32_t>(step);
  std::uint64_t count = (*token >> 1) & 3;
  if (count == kCountFollows) {
    const auto more = in_.Varint();
    // Limits how long a damaged count can keep the loop below going.
    if (!more || *more > (1u << 20)) return Fail(), std::nullopt;
    count = *more;
  }
  ReplayFrame frame{lastStep_, {}};
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto event = Event();
    if (!event) return Fail(), std::nullopt;
    frame.events.push_back(*event);
  }
  return frame;
}

std::optional<plat::InputEvent> ReplayFrameReader::Event() {
  const auto kind = in_.Byte();
  if (!kind || *kind > kLastType) return std::nullopt;
  plat::InputEvent event;
  event.type = static_cast<Type>(*kind);
  if (IsPointer(event.type)) {
    const auto pointer = in_.Varint();
    if (!pointer || *pointer > 1024) return std::nullopt;
    event.pointer = static_cast<int>(*pointer);
  }
  if (IsPointer(event.type) || event.type == Type::Wheel) {
    const auto x = Coordinate(lastX_);
    const auto y = Coordinate(lastY_);
    if (!x || !y) return std::nullopt;
    event.position = {*x, *y};
  }
  if (event.type == Type::Wheel) {
    const auto wheel = in_.Float();
    if (!wheel) return std::nullopt;
    event.wheel = *wheel;
  }
  if (IsKey(event.type)) {
    const auto key = in_.Byte();
    if (!key || *key > kLastKey) return std::nullopt;
    event.key = static_cast<plat::Key>(*key);
  }
  if (event.type == Type::Resized) {
    const auto width = in_.Varint();
    const auto height = in_.Varint();
    if (!width || !height || *width > 65536 || *height > 65536) return std::nullopt;
    event.width = static_cast<int>(*width);
    event.height = static_cast<int>(*height);
  }
  if (event.type == Type::TextTyped) {
    auto text = in_.Text();
    if (!text || text->size() > kLongestText) return std::nullopt;
    event.text = std::move(*text);
  }
  return event;
}

std::optional<float> ReplayFrameReader::Coordinate(float& previous) {
  const auto code = in_.Varint();
  if (!code) return std::nullopt;
  if ((*code & 1) == 0) {
    // This is the same float arithmetic as in the writer's test, so both sides hold the same
    // previous value and rounding cannot build up.
    previous += static_cast<float>(ReplayBytesIn::Unzigzag(*code >> 1)) / kCoordinateUnit;
    return previous;
  }
  const auto value = in_.Float();
  if (!value) return std::nullopt;
  previous = *value;
  return previous;
}

}  // namespace game
