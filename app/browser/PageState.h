#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
class Engine;
}

namespace app {

// What the page's test hook reports, as one JSON object: the active scene, the player fish's
// height (null without a fish), the saved wallet (coins, ducks; null before the record is loaded),
// the frames run so far and how long the last one's step took (stepMs: the game's logic, drawing
// and presenting, for scripts/bench-web). It only reads.
std::string PageState(plat::Engine& engine, std::uint64_t frames, double stepMs);

// Where the shown control of that name is, in the page's pixels (the screen's pixels times
// `pageScale`): {"x", "y", "width", "height", "pressable"}, or null when no such control shows.
// It only reads.
std::string ControlPlace(plat::Engine& engine, std::string_view name, float pageScale);

// Every shown control that a finger can press, as a JSON array in drawing order, in the page's
// pixels: {"name", "x", "y", "width", "height", "hit": {"x", "y", "width", "height"}}, where "hit"
// is where it takes presses. It only reads.
std::string ShownControls(plat::Engine& engine, float pageScale);

}  // namespace app
