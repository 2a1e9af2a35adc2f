/*
 * Runs programs with fork and execv, sending their output to files that are read back afterwards.
 * With files a child cannot block on a full pipe, and its error text can be read while it still
 * runs. RunProgram waits for the end in one call, while RunningProgram keeps the pid, and
 * EndsWithin and Stop share ended_ and status_ so that the child is waited for once.
 */
#include "support/FreshFolder.h"
#include "support/RunProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

namespace testing_support {
namespace {

// A file that cannot be opened reads as empty text.
std::string ReadAll(const std::filesystem::path& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
  }
  return text;
}

// Starts the program with its standard output and error going to the two files.
pid_t Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& outPath,
            const std::string& errPath) {
  // The pointers borrow the callers' strings, and the list is complete before the fork, so the
  // child has only system calls left to make.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit keeps the child from running the test program's exit
    // handlers or flushing its copied buffers.
    _exit(127);
  }
  return child;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  const auto folder = FreshFolder("run");
  const auto outPath = folder / "out";
  const auto errPath = folder / "err";

  ProgramResult result;
  const pid_t child = Start(program, arguments, outPath, errPath);
  int status = 0;
  waitpid(child, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  std::filesystem::remove_all(folder);
  return result;
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments, std::string folder)
    : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  const std::string outPath = folder_ + "/out";
  const std::string errPath = folder_ + "/err";
  pid_ = Start(program, arguments, outPath, errPath);
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) Stop(SIGKILL);
}

std::string RunningProgram::ErrSoFar() const { return ReadAll(folder_ + "/err"); }

ProgramResult RunningProgram::Stop(int signal) {
  // A second Stop, or one after a failed fork, gives the default result: exit code -1 and no text.
  if (pid_ <= 0) return {};
  if (!ended_) {
    kill(pid_, signal);
    waitpid(pid_, &status_, 0);
  }
  // The system may reuse the number once the child is reaped, so the destructor must not signal
  // it.
  pid_ = -1;
  return Collect(status_);
}

bool RunningProgram::EndsWithin(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!ended_ && pid_ > 0) {
    // WNOHANG gives 0 while the child runs and its pid once it has ended. That call also reaps it,
    // so the status is kept for Stop.
    ended_ = waitpid(pid_, &status_, WNOHANG) == pid_;
    if (ended_ || std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ended_;
}

ProgramResult RunningProgram::Collect(int status) {
  ProgramResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(folder_ + "/out");
  result.err = ReadAll(folder_ + "/err");
  return result;
}

std::string BuiltProgram(const std::string& name) { return (std::filesystem::path(DRIFTSCALE_BINARY_DIR) / name).string(); }

}  // namespace testing_support
