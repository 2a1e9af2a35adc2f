#pragma once

#include <string>

#include "platform/device/UrlOpener.h"

namespace plat {

// Opens web addresses with the desktop's browser through xdg-open. The address goes to the program
// as its one argument, never through a shell. The program runs detached: the game neither waits
// for the browser nor leaves a finished process behind, and the browser inherits none of the
// game's open files.
class XdgUrlOpener : public UrlOpener {
 public:
  // `program` is a name looked up in $PATH or a path; tests give a stand-in that records its arguments.
  explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

 private:
  bool Launch(const std::string& address) override;

  std::string program_;
};

}  // namespace plat
