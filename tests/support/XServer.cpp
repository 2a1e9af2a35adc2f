/*
 * Gives a test its own X display by running Xvfb and, on request, openbox as child processes. The
 * server starts first and its number goes into DISPLAY, which is how the window manager and the
 * test's programs find it. The constructor keeps the earlier DISPLAY and the destructor puts it
 * back after ending both children, manager first. The environment belongs to the whole process, so
 * two of these should not overlap. A failed start leaves ready_ false and does not throw.
 */
#include "support/XServer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "support/FreshFolder.h"
#include "support/RunProgram.h"

namespace testing_support {
namespace {

bool Installed(const char* program) { return ::access(program, X_OK) == 0; }

pid_t Spawn(const std::vector<std::string>& command, int keepFd = -1) {
  std::vector<char*> argv;
  for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    // The child drops the descriptors it inherited from the test program, except the pipe end on
    // which Xvfb reports its number.
    for (int fd = 3; fd < 256; ++fd) {
      if (fd != keepFd) ::close(fd);
    }
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

// Waits for the process to be gone and resets the pid, so a second call, or one for a program
// never started, does nothing.
void End(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  pid = -1;
}

}  // namespace

bool XServer::MustRun() {
  const char* ci = std::getenv("CI");
  // A CI variable that is set but empty counts as not set.
  return ci != nullptr && *ci != '\0';
}

XServer::XServer(Options options) : folder_(FreshFolder("x").string()) {
  if (const char* display = std::getenv("DISPLAY")) {
    hadPrevious_ = true;
    previous_ = display;
  }
  // A game on a real display loads the desktop's libraries (D-Bus, the OpenGL driver), which keep
  // memory to the end and unload before the sanitizer build's leak check could name them: that
  // check is left to the runs on SDL's display-less driver.
  if (const char* sanitizer = std::getenv("ASAN_OPTIONS")) {
    sanitizerOptions_ = sanitizer;
    // The last setting of an option wins, so the appended one overrides a detect_leaks given
    // earlier in the string.
    setenv("ASAN_OPTIONS", (sanitizerOptions_ + ":detect_leaks=0").c_str(), 1);
  }
  ready_ = StartServer(options) && (!options.windowManager || StartWindowManager());
}

XServer::~XServer() {
  End(manager_);
  End(server_);
  if (!sanitizerOptions_.empty()) setenv("ASAN_OPTIONS", sanitizerOptions_.c_str(), 1);
  if (hadPrevious_) {
    setenv("DISPLAY", previous_.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

// Xvfb picks a free display number itself and writes it to the pipe once it takes connections.
bool XServer::StartServer(const Options& options) {
  if (!Installed("/usr/bin/Xvfb")) {
    why_ = "Xvfb is not installed (scripts/deps installs it)";
    return false;
  }
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
  server_ = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", screen, "-nolisten", "tcp",
                   "-noreset"},
                  pipe[1]);
  ::close(pipe[1]);
  // With the parent's write end closed, the read also ends when Xvfb dies, and number stays empty.
  // An answer of "99" and a newline gives the display ":99".
  std::string number;
  char c = 0;
  while (::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(pipe[0]);
  if (number.empty()) {
    why_ = "Xvfb did not start";
    return false;
  }
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  return true;
}

// openbox runs its start-up command once it manages the screen.
bool XServer::StartWindowManager() {
  if (!Installed("/usr/bin/openbox")) {
    why_ = "openbox is not installed (scripts/deps installs it for the tests)";
    return false;
  }
  // The marker file lies in this object's fresh folder, so one left by another run cannot be
  // mistaken for it.
  const std::filesystem::path ready = std::filesystem::path(folder_) / "managing";
  manager_ = Spawn({"/usr/bin/openbox", "--startup", "/usr/bin/touch " + ready.string()});
  // Up to 500 waits of 10 ms, about five seconds; the check after the loop tells success from
  // running out of time.
  for (int wait = 0; wait < 500 && !std::filesystem::exists(ready); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (std::filesystem::exists(ready)) return true;
  why_ = "openbox did not start";
  return false;
}

std::string XServer::WindowsNamed(const std::string& name) const {
  const ProgramResult listed = RunProgram("/usr/bin/xwininfo", {"-root", "-tree"});
  std::string found;
  // With the quotes included, a search for "Game" does not match a window called "Game 2".
  const std::string quoted = "\"" + name + "\"";
  std::size_t start = 0;
  while (start < listed.out.size()) {
    std::size_t end = listed.out.find('\n', start);
    // A last line without a newline still counts; start then moves past the end and the loop
    // stops.
    if (end == std::string::npos) end = listed.out.size();
    const std::string line = listed.out.substr(start, end - start);
    if (line.find(quoted) != std::string::npos) found += line + "\n";
    start = end + 1;
  }
  return found;
}

}  // namespace testing_support
