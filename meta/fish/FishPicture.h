#pragma once

#include <string>

namespace game {

// A fish's picture as the shop shows it: named by the fish id, drawn from its body and its tail.
struct FishPicture {
  std::string name;  // the fish id
  std::string body;  // baked picture paths, e.g. "art/fish/fango_body"
  std::string tail;
};

}  // namespace game
