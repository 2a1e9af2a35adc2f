/*
 * Turns NAME@SECONDS texts into input events for the engine. Parse takes all of them or none, and
 * keeps a tap's time both as a frame number for At and as seconds for Between. Neither of those
 * records what has been sent, so each tap happens once only if the caller passes each frame once,
 * or spans that meet without overlapping.
 */
#include "app/HeadlessTaps.h"

#include "app/OptionValues.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "platform/present/ui/ControlOnScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace app {
namespace {

std::optional<plat::Key> KeyNamed(const std::string& name) {
  using plat::Key;
  // The match is exact, so "Up" is not a known key.
  const std::map<std::string, Key> keys{{"up", Key::Up},       {"down", Key::Down},       {"left", Key::Left},
                                        {"right", Key::Right}, {"confirm", Key::Confirm}, {"back", Key::Back},
                                        {"pause", Key::Pause}, {"space", Key::Space},     {"slot1", Key::Slot1},
                                        {"slot2", Key::Slot2}, {"slot3", Key::Slot3}, {"slot4", Key::Slot4},
                                        {"slot5", Key::Slot5}};
  const auto found = keys.find(name);
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::optional<HeadlessTaps> HeadlessTaps::Parse(const std::vector<std::string>& taps, const std::vector<std::string>& keys,
                                                double frameSeconds) {
  HeadlessTaps parsed;
  for (const std::string& tap : taps) {
    const std::optional<TapValue> value = ParseTap(tap);
    if (!value) return std::nullopt;
    parsed.taps_.push_back({value->control, static_cast<std::uint64_t>(std::llround(value->seconds / frameSeconds)), value->seconds});
  }
  for (const std::string& press : keys) {
    const std::optional<TapValue> value = ParseTap(press);  // the same NAME@SECONDS
    // A text that does not parse leaves `key` empty as well, so the one test below covers both
    // failures.
    const auto key = value ? KeyNamed(value->control) : std::nullopt;
    if (!key) return std::nullopt;
    parsed.keys_.push_back({*key, static_cast<std::uint64_t>(std::llround(value->seconds / frameSeconds))});
  }
  return parsed;
}

void HeadlessTaps::At(plat::Engine& engine, std::uint64_t frame) const {
  for (const KeyPress& press : keys_) {
    if (press.frame == frame) engine.input().Push({.type = plat::InputEvent::Type::KeyDown, .key = press.key});
    // "down@3" goes down at frame 180 and up at 181, so one step runs with the key held. A key
    // pressed on the run's last frame gets no release.
    if (press.frame + 1 == frame) engine.input().Push({.type = plat::InputEvent::Type::KeyUp, .key = press.key});
  }
  for (const Tap& tap : taps_) {
    if (tap.frame == frame) Press(engine, tap);
  }
}

void HeadlessTaps::Between(plat::Engine& engine, double from, double to) const {
  for (const Tap& tap : taps_) {
    // The start counts and the end does not: a tap at 2.0 s belongs to the span that begins there,
    // not to the one before it.
    if (tap.seconds >= from && tap.seconds < to) Press(engine, tap);
  }
}

// The control is looked up at the moment of the tap, so it may belong to a scene that did not
// exist when the run began. A missing control costs only this tap.
void HeadlessTaps::Press(plat::Engine& engine, const Tap& tap) {
  const plat::GameObject* control = engine.FindByName(tap.control);
  const auto rect = control != nullptr ? plat::ControlOnScreen(engine, *control) : std::nullopt;
  if (!rect) {
    std::fprintf(stderr, "driftscale: no shown control %s to tap\n", tap.control.c_str());
    return;
  }
  engine.input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
  engine.input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
}

}  // namespace app
