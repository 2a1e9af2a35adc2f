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

// One of the built programs started in the background, its output going to files in `folder`.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& arguments, std::string folder);
  ~RunningProgram();  // a program still running is killed
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  int Pid() const { return pid_; }
  // What it has written to standard error so far.
  std::string ErrSoFar() const;
  // Sends `signal` (unless it has ended already), waits for the end and collects what it said;
  // exitCode is -1 for a program that a signal ended.
  ProgramResult Stop(int signal);
  // True when it ends by itself within `seconds` (then Stop only collects what it said).
  bool EndsWithin(double seconds);

 private:
  ProgramResult Collect(int status);

  int pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::string folder_;
};

// The full path of a program built beside the tests.
std::string BuiltProgram(const std::string& name);

}  // namespace testing_support
