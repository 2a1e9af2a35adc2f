/*
 * Ties a uniquely named temporary folder to an object's lifetime; failing to make it throws.
 */
#include "platform/device/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace plat {

ScratchFolder::ScratchFolder() {
  // mkdtemp() writes the final name over the X's, so it needs a modifiable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "driftscale-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("cannot make a scratch folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  folder_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace plat
