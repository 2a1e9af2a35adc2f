#include "platform/device/desktop/XdgUrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/engine/Log.h"

namespace plat {
namespace {

// The program's full path, found before forking so that the child only calls async-signal-safe
// functions (the game has other threads).
std::string FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!folders.empty()) {
    const auto end = folders.find(':');
    const auto folder = folders.substr(0, end);
    if (!folder.empty()) {
      const auto candidate = (std::filesystem::path(folder) / program).string();
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
  }
  return "";
}

// Runs in the grandchild: a session of its own, quiet input and output (standard output is the
// game's log), no inherited descriptors beyond those three, then the program.
[[noreturn]] void RunDetached(const char* path, char* const argv[], int quiet) {
  setsid();
  dup2(quiet, STDIN_FILENO);
  dup2(quiet, STDOUT_FILENO);
  close_range(STDERR_FILENO + 1, ~0U, 0);
  execv(path, argv);
  _exit(127);
}

}  // namespace

bool XdgUrlOpener::Launch(const std::string& address) {
  const std::string path = FindProgram(program_);
  if (path.empty()) {
    Log("Browser: " + program_ + " not found; the address stays closed");
    return false;
  }
  std::string name = program_;
  std::string argument = address;
  char* const argv[] = {name.data(), argument.data(), nullptr};
  const int quiet = open("/dev/null", O_RDWR | O_CLOEXEC);

  // Fork twice: the middle process ends at once and is reaped here, so the browser's process is
  // adopted by init and this game never waits for it.
  const pid_t middle = fork();
  if (middle == 0) {
    const pid_t browser = fork();
    if (browser == 0) RunDetached(path.c_str(), argv, quiet);
    _exit(browser < 0 ? 1 : 0);
  }
  if (quiet >= 0) close(quiet);
  if (middle < 0) {
    Log("Browser: could not start " + program_);
    return false;
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!started) Log("Browser: could not start " + program_);
  return started;
}

}  // namespace plat
