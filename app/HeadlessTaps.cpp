#include "app/HeadlessTaps.h"

#include "app/OptionValues.h"

#include <cmath>
#include <cstdio>

#include "platform/present/ui/ControlOnScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace app {

std::optional<HeadlessTaps> HeadlessTaps::Parse(const std::vector<std::string>& taps, double frameSeconds) {
  HeadlessTaps parsed;
  for (const std::string& tap : taps) {
    const std::optional<TapValue> value = ParseTap(tap);
    if (!value) return std::nullopt;
    parsed.taps_.push_back({value->control, static_cast<std::uint64_t>(std::llround(value->seconds / frameSeconds)), value->seconds});
  }
  return parsed;
}

void HeadlessTaps::At(plat::Engine& engine, std::uint64_t frame) const {
  for (const Tap& tap : taps_) {
    if (tap.frame == frame) Press(engine, tap);
  }
}

void HeadlessTaps::Between(plat::Engine& engine, double from, double to) const {
  for (const Tap& tap : taps_) {
    if (tap.seconds >= from && tap.seconds < to) Press(engine, tap);
  }
}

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
