#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// The values the game takes from the build rather than from code: they live in "settings.json"
// in the assets folder. Every value defaults to empty: no redeem codes, no pages, probe off.
struct Settings {
  std::vector<std::string> redeemCodes;  // "redeemCodes": in the order the game numbers them
  std::string storePage;                 // "storePage": the app's page in the store
  std::string privacyPage;               // "privacyPage": the privacy-policy page
  std::string probeAddress;              // "probeAddress": host:port of the connectivity probe

  // Reads a settings file. A key that is absent keeps its default; a missing or broken file gives
  // all defaults and one log line (which never quotes the file's content: it holds the codes).
  static Settings Load(const std::filesystem::path& file);
};

}  // namespace plat
