#pragma once

#include <string>
#include <string_view>

namespace plat {

// Opens a web address in the browser. Only plain http and https addresses are ever handed to a
// backend; anything else (other schemes, no host, spaces, control or non-ASCII bytes) is refused
// here, with a log line, for every backend alike.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // False when the address is refused or the browser could not be asked.
  bool Open(std::string_view address);

  static bool IsWebAddress(std::string_view address);

 private:
  virtual bool Launch(const std::string& address) = 0;
};

}  // namespace plat
