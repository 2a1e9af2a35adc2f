/*
 * The search for the baked assets runs once, at the first request, and its result is kept for the
 * rest of the process, so later changes to the environment variable go unseen.
 */
#include "platform/device/AssetFolder.h"

#include <cstdlib>
#include <system_error>

namespace plat {
namespace {

std::filesystem::path FindAssetFolder() {
  if (const char* fromEnvironment = std::getenv("DRIFTSCALE_ASSETS")) return fromEnvironment;
  // The error-code overloads keep a failed lookup from throwing.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "assets";
  const std::filesystem::path beside = program.parent_path() / "assets";
  if (std::filesystem::is_directory(beside, error)) return beside;
  // An installed program: the data folder the install laid out, from the program's folder.
  return (program.parent_path() / INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal();
}

}  // namespace

const std::filesystem::path& AssetFolder() {
  static const std::filesystem::path folder = FindAssetFolder();
  return folder;
}

// An absolute `relative` would replace the folder instead of being joined to it.
std::filesystem::path AssetPath(std::string_view relative) { return AssetFolder() / relative; }

}  // namespace plat
