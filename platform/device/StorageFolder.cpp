/*
 * Maps the game's file names to paths in one folder and opens streams on them. Exists, Create,
 * Open and Claim all get their path from FilePath, so a refused name costs a log line and no file
 * of that name is touched.
 */
#include "platform/device/StorageFolder.h"

#include <string>

#include "platform/device/QuotedText.h"
#include "platform/engine/Log.h"

namespace plat {
namespace {

constexpr std::size_t kLongestFileName = 255;

std::optional<std::filesystem::path> Refuse(std::string_view name) {
  Log("Storage: refused file name " + QuotedText(name));
  return std::nullopt;
}

}  // namespace

StorageFolder::StorageFolder(const std::filesystem::path& folder) : folder_(std::filesystem::absolute(folder)) {
  // True only when the folder was made here, so one that was there already keeps its permissions.
  if (std::filesystem::create_directories(folder_)) {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  }
  if (!std::filesystem::is_directory(folder_)) {
    throw std::filesystem::filesystem_error("storage folder is not a folder", folder_,
                                            std::make_error_code(std::errc::not_a_directory));
  }
}

bool StorageFolder::IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > kLongestFileName || name == ".") return false;
  // Two dots are refused anywhere in the name: "a..b" fails as ".." does, while "save.json"
  // passes.
  if (name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    // A plain char may be signed: byte 0xC3 of a UTF-8 name would be negative, so below 0x20, and
    // refused.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

std::optional<std::filesystem::path> StorageFolder::FilePath(std::string_view name) const {
  if (!IsSafeFileName(name)) return Refuse(name);
  return folder_ / name;
}

bool StorageFolder::Exists(std::string_view name) const {
  const auto path = FilePath(name);
  std::error_code error;
  return path && std::filesystem::is_regular_file(*path, error);
}

std::ofstream StorageFolder::Create(std::string_view name) const {
  std::ofstream file;
  file.setstate(std::ios::failbit);  // until it is open
  const auto path = FilePath(name);
  if (!path) return file;
  std::error_code error;
  // Looks at the link itself, where status() would follow it to its target. A missing file passes,
  // and open() makes it.
  const auto status = std::filesystem::symlink_status(*path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    Log("Storage: not writing " + QuotedText(name) + ": it is no regular file");
    return file;
  }
  file.clear();
  file.open(*path, std::ios::binary | std::ios::trunc);
  return file;
}

std::ifstream StorageFolder::Open(std::string_view name) const {
  std::ifstream file;
  file.setstate(std::ios::failbit);  // until it is open
  const auto path = FilePath(name);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return file;
  file.clear();
  file.open(*path, std::ios::binary);
  return file;
}

FileClaim::State StorageFolder::Claim(std::string_view name) {
  const auto path = FilePath(name);
  // A refused name still makes a claim, on the folder's own "." entry, so claim() is not null once
  // this returns.
  claim_ = std::make_shared<const FileClaim>(path ? *path : folder_ / ".");
  return claim_->state();
}

}  // namespace plat
