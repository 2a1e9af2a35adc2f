#pragma once

#include <filesystem>
#include <string_view>

namespace plat {

// The folder of baked assets: $DRIFTSCALE_ASSETS when set (tests), otherwise "assets" beside the
// program (a build folder), otherwise the installed data folder (share/driftscale beside bin/).
const std::filesystem::path& AssetFolder();

// A baked asset's full path, from its path relative to the assets folder.
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace plat
