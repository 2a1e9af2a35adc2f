#pragma once

#include <string>
#include <sys/types.h>

namespace testing_support {

// A display of the test's own: Xvfb on a free display number, and on request Debian's openbox as
// its window manager, which puts frames around windows and places them as a desktop does. The
// display is set as DISPLAY for the programs the test starts while this lives.
class XServer {
 public:
  struct Options {
    int width = 1280;
    int height = 1024;
    bool windowManager = false;
  };
  explicit XServer(Options options);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // False when the display could not be had; Why() says why. A test that needs one skips then,
  // unless it runs in CI (CI set), where every tool is installed and a missing one is a failure.
  bool Ready() const { return ready_; }
  const std::string& Why() const { return why_; }
  static bool MustRun();

  // The windows whose name is `name`, as xwininfo lists them: "0x400007 \"name\": ... 800x600+0+0 ...".
  std::string WindowsNamed(const std::string& name) const;

 private:
  bool StartServer(const Options& options);
  bool StartWindowManager();

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string display_;
  std::string previous_;
  bool hadPrevious_ = false;
  bool ready_ = false;
  std::string why_;
  std::string folder_;
  std::string sanitizerOptions_;
};

}  // namespace testing_support

// In a test body: a display, or the test skips (outside CI) or fails (in CI).
#define DRIFTSCALE_NEED_DISPLAY(server)                                   \
  do {                                                                    \
    if (!(server).Ready()) {                                              \
      if (testing_support::XServer::MustRun()) FAIL() << (server).Why();  \
      GTEST_SKIP() << (server).Why();                                     \
    }                                                                     \
  } while (false)
