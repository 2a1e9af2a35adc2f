#pragma once

#include <filesystem>
#include <string_view>

namespace plat {

// Where a desktop run keeps its private files: `dataDir` when given (--data-dir), otherwise the
// per-user data folder, $XDG_DATA_HOME/driftscale or ~/.local/share/driftscale. A relative
// $XDG_DATA_HOME is ignored, as the XDG rules ask. Throws std::runtime_error with no home folder.
std::filesystem::path DesktopDataFolder(std::string_view dataDir);

}  // namespace plat
