#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs one of the built programs (a path under the build folder) with shell-free arguments and
// collects its exit code, standard output and standard error.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The full path of a program built beside the tests.
std::string BuiltProgram(const std::string& name);

}  // namespace testing_support
