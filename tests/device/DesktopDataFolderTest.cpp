/*
 * Checks how the desktop build picks the folder for its data: a folder given on the command line
 * comes first, then XDG_DATA_HOME, then a default below HOME. The table test sets both environment
 * variables around each call, and a helper restores them afterwards so that cases don't affect
 * each other.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/device/desktop/DesktopDataFolder.h"

namespace {

// Sets or unsets an environment variable for the life of the test, then puts it back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before Set changes the variable, as the pointer from getenv may not
    // stay valid after that. An empty optional means the variable was unset, which is different
    // from being set to an empty text.
    if (const char* old = getenv(name)) previous_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(previous_ ? previous_->c_str() : nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

  // Only the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> previous_;
};

struct FolderCase {
  const char* label;
  const char* dataDir;
  const char* dataHome;  // $XDG_DATA_HOME, unset when null
  const char* expected;
};

class DesktopDataFolderChoice : public testing::TestWithParam<FolderCase> {};

TEST_P(DesktopDataFolderChoice, FollowsTheCommandLineThenTheXdgRules) {
  const ScopedEnvironment home("HOME", "/home/player");
  const ScopedEnvironment dataHome("XDG_DATA_HOME", GetParam().dataHome);
  EXPECT_EQ(plat::DesktopDataFolder(GetParam().dataDir), std::filesystem::path(GetParam().expected));
}

// The app's folder name is added to an XDG or HOME base but not to an explicit data folder:
// "/xdg/data" becomes "/xdg/data/driftscale", while "/srv/saves" stays as given. An empty or
// relative XDG_DATA_HOME counts as unset, as the XDG rules ask.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopDataFolderChoice,
    testing::Values(FolderCase{"DataDirWins", "/srv/saves", "/xdg", "/srv/saves"},
                    FolderCase{"XdgDataHome", "", "/xdg/data", "/xdg/data/driftscale"},
                    FolderCase{"HomeWithoutXdg", "", nullptr, "/home/player/.local/share/driftscale"},
                    FolderCase{"EmptyXdgIsIgnored", "", "", "/home/player/.local/share/driftscale"},
                    FolderCase{"RelativeXdgIsIgnored", "", "data", "/home/player/.local/share/driftscale"}),
    [](const testing::TestParamInfo<FolderCase>& param) { return std::string(param.param.label); });

TEST(DesktopDataFolder, ARelativeDataDirIsTakenFromTheWorkingFolder) {
  EXPECT_EQ(plat::DesktopDataFolder("saves"), std::filesystem::current_path() / "saves");
}

}  // namespace
