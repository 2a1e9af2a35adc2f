/*
 * Makes uniquely named folders under the system's temporary folder and records each in a
 * function-local static, whose destructor deletes them at normal program exit.
 */
#include "support/FreshFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

namespace {

// Takes the folders away as the program ends.
class MadeFolders {
 public:
  MadeFolders() = default;
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;
  ~MadeFolders() {
    for (const auto& folder : folders_) {
      // The error_code overload keeps a failed removal from throwing out of the destructor; a
      // folder already gone, as after RunProgram, counts as no error.
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }
  void Add(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace

std::filesystem::path FreshFolder(std::string_view label) {
  static MadeFolders made;
  std::string pattern = (std::filesystem::temp_directory_path() / "driftscale-").string();
  pattern.append(label);
  pattern.append("-XXXXXX");
  // mkdtemp rewrites the six X's in place, so `pattern` must be writable and afterwards holds the
  // real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
  made.Add(pattern);
  return pattern;
}

}  // namespace testing_support
