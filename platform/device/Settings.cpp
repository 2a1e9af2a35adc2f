#include "platform/device/Settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/engine/Log.h"

namespace plat {
namespace {

using nlohmann::json;

// Why a parsed file cannot be used, or nothing when it can.
using Problem = std::optional<std::string>;

Problem ReadText(const json& root, std::string_view key, std::string& into) {
  const auto found = root.find(key);
  if (found == root.end()) return std::nullopt;
  if (!found->is_string()) return "\"" + std::string(key) + "\" is not a text";
  into = found->get<std::string>();
  return std::nullopt;
}

Problem ReadTexts(const json& root, std::string_view key, std::vector<std::string>& into) {
  const auto found = root.find(key);
  if (found == root.end()) return std::nullopt;
  const auto notText = [](const json& entry) { return !entry.is_string(); };
  if (!found->is_array() || std::any_of(found->begin(), found->end(), notText)) {
    return "\"" + std::string(key) + "\" is not a list of texts";
  }
  into = found->get<std::vector<std::string>>();
  return std::nullopt;
}

Problem ReadAll(const json& root, Settings& settings) {
  if (!root.is_object()) return std::string("it is not an object");
  for (auto problem : {ReadTexts(root, "redeemCodes", settings.redeemCodes),
                       ReadText(root, "storePage", settings.storePage),
                       ReadText(root, "privacyPage", settings.privacyPage),
                       ReadText(root, "probeAddress", settings.probeAddress)}) {
    if (problem) return problem;
  }
  return std::nullopt;
}

Settings Defaults(const std::filesystem::path& file, const std::string& why) {
  Log("Settings: " + file.string() + " " + why + "; using the defaults");
  return {};
}

// A settings file is a few hundred bytes; a larger one is not read.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// Why the file cannot be read as text, or nothing when it can. Looked at before it is opened, so
// a FIFO or a device in its place never holds up the start.
Problem CheckFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (error) return "cannot be read (" + error.message() + ")";
  if (!std::filesystem::is_regular_file(status)) return std::string("is not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return "cannot be read (" + error.message() + ")";
  if (size > kLargestFile) return std::string("is too large");
  return std::nullopt;
}

}  // namespace

// Nothing a settings file can hold stops the game: every problem gives the defaults and one line.
Settings Settings::Load(const std::filesystem::path& file) {
  if (const auto problem = CheckFile(file)) return Defaults(file, *problem);
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return Defaults(file, "cannot be read");
  json root;
  try {
    root = json::parse(stream);
  } catch (const json::parse_error& error) {
    return Defaults(file, "is not valid JSON (at byte " + std::to_string(error.byte) + ")");
  } catch (const std::exception&) {
    return Defaults(file, "cannot be read");
  }
  Settings settings;
  if (const auto problem = ReadAll(root, settings)) return Defaults(file, "is broken: " + *problem);
  return settings;
}

}  // namespace plat
