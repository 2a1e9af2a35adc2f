/*
 * Stores the player's volumes, window place, language and switches as one JSON object in the
 * storage folder. Load starts from the defaults and passes each part through its own small reader,
 * so a bad value costs that part and not the others. Save writes a second file and renames it over
 * the first, so a failed write leaves the earlier preferences in place.
 */
#include "platform/device/Preferences.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/device/AtomicFile.h"
#include "platform/device/StorageFolder.h"
#include "platform/engine/Log.h"

namespace plat {
namespace {

using nlohmann::json;

constexpr int kSmallestWindow = 320;
constexpr int kLargestWindow = 16384;
constexpr int kFarthestCorner = 65536;

// A level outside 0 to 1 is not clamped: 1.5 gives the fallback, not 1.
float Level(const json& root, const char* key, float fallback) {
  const auto found = root.find(key);
  if (found == root.end() || !found->is_number()) return fallback;
  const double value = found->get<double>();
  return value >= 0.0 && value <= 1.0 ? static_cast<float>(value) : fallback;
}

std::optional<int> Whole(const json& place, const char* key, int lowest, int highest) {
  const auto found = place.find(key);
  if (found == place.end() || !found->is_number_integer()) return std::nullopt;
  // The range is checked before narrowing: 4294967616 would turn into 320 as a 32-bit int and pass
  // for a window width.
  const auto value = found->get<long long>();
  if (value < lowest || value > highest) return std::nullopt;
  return static_cast<int>(value);
}

// All or nothing: one missing, mistyped or out-of-range field drops the whole place, so a window
// never gets a mix of saved and default numbers.
std::optional<WindowPlace> Place(const json& root) {
  const auto found = root.find("window");
  if (found == root.end() || !found->is_object()) return std::nullopt;
  const auto x = Whole(*found, "x", -kFarthestCorner, kFarthestCorner);
  const auto y = Whole(*found, "y", -kFarthestCorner, kFarthestCorner);
  const auto width = Whole(*found, "width", kSmallestWindow, kLargestWindow);
  const auto height = Whole(*found, "height", kSmallestWindow / 2, kLargestWindow);
  const auto full = found->find("fullScreen");
  if (!x || !y || !width || !height || full == found->end() || !full->is_boolean()) return std::nullopt;
  return WindowPlace{*x, *y, *width, *height, full->get<bool>()};
}

std::optional<std::string> Language(const json& root) {
  constexpr std::size_t kLongestCode = 16;
  const auto found = root.find("language");
  if (found == root.end() || !found->is_string()) return std::nullopt;
  std::string code = found->get<std::string>();
  // Only the length is checked, in bytes; whether the game has such a language is not decided
  // here.
  if (code.empty() || code.size() > kLongestCode) return std::nullopt;
  return code;
}

std::map<std::string, bool, std::less<>> Switches(const json& root) {
  std::map<std::string, bool, std::less<>> switches;
  const auto found = root.find("switches");
  if (found == root.end() || !found->is_object()) return switches;
  for (const auto& [name, value] : found->items()) {
    // Unlike the window's fields, a switch that is no boolean is skipped alone and the others are
    // kept.
    if (value.is_boolean()) switches.emplace(name, value.get<bool>());
  }
  return switches;
}

}  // namespace

Preferences Preferences::Load(const StorageFolder& folder) {
  Preferences preferences;
  // Read whole, never waiting on a FIFO; JSON of nested brackets takes many times its size in
  // memory, so a file larger than any preferences is damaged without being parsed.
  const AtomicFile::ReadResult read = AtomicFile::Read(*folder.FilePath(kFileName), kMostBytes);
  // A missing file is normal on a first run, so the defaults are returned without a log line; an
  // unusable one is treated the same way.
  if (read.state == AtomicFile::ReadState::Missing || read.state == AtomicFile::ReadState::Unusable) return preferences;
  // Parsing with exceptions off gives a discarded value for bad JSON, and a file that is too large
  // gives null. Neither is an object, so both end in the damaged case below.
  const json root = read.state == AtomicFile::ReadState::Read ? json::parse(read.bytes, nullptr, false) : json();
  if (!root.is_object()) {
    Log(std::string("Preferences: ") + kFileName + " is damaged; using the defaults");
    return preferences;
  }
  preferences.musicVolume = Level(root, "musicVolume", preferences.musicVolume);
  preferences.effectsVolume = Level(root, "effectsVolume", preferences.effectsVolume);
  preferences.window = Place(root);
  preferences.language = Language(root);
  preferences.switches = Switches(root);
  return preferences;
}

bool Preferences::Save(const StorageFolder& folder) const {
  json root{{"musicVolume", musicVolume}, {"effectsVolume", effectsVolume}};
  if (window) {
    root["window"] = {{"x", window->x}, {"y", window->y}, {"width", window->width}, {"height", window->height},
                      {"fullScreen", window->fullScreen}};
  }
  // An unset language writes no key, which Load reads back as none; the window works the same way.
  if (language) root["language"] = *language;
  if (!switches.empty()) root["switches"] = switches;
  const std::string fresh = std::string(kFileName) + ".new";
  {
    // The inner block closes the stream before the rename.
    std::ofstream stream = folder.Create(fresh);
    if (!stream) return false;
    stream << root.dump(2) << '\n';
    // Buffered bytes may fail only when they are written out, so the flush has to succeed before
    // the old file is replaced.
    if (!stream.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(*folder.FilePath(fresh), *folder.FilePath(kFileName), error);
  return !error;
}

}  // namespace plat
