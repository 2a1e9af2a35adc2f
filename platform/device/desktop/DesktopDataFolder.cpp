/*
 * Works out the path of the data folder without creating it: a given `dataDir` wins, then
 * XDG_DATA_HOME, then the home folder.
 */
#include "platform/device/desktop/DesktopDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace plat {
namespace {

constexpr std::string_view kAppFolder = "driftscale";

// An environment value when it names an absolute path.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  // An empty value makes an empty path, which is not absolute, so unset, empty and relative values
  // all come back as an empty path.
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
  if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
  // Holds the text that the pointers in `entry` refer to, so it has to live until pw_dir is copied
  // into the returned path.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry; only a null `found` tells that.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && std::filesystem::path(found->pw_dir).is_absolute()) {
    return found->pw_dir;
  }
  throw std::runtime_error("no home folder for the data folder; pass --data-dir");
}

}  // namespace

std::filesystem::path DesktopDataFolder(std::string_view dataDir) {
  if (!dataDir.empty()) return std::filesystem::absolute(dataDir);
  if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / kAppFolder;
  return HomeFolder() / ".local" / "share" / kAppFolder;
}

}  // namespace plat
