#pragma once

#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace plat {

// Opens nothing; keeps every address that would have gone to the browser.
class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<std::string> opened;

 private:
  bool Launch(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

}  // namespace plat
