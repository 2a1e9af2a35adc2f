#pragma once

#include <string>

#include "scenes/kit/Widgets.h"

namespace plat {
class Engine;
class GameObject;
class Image;
}  // namespace plat

namespace scenes::kit {

// A fish that swims in place in a menu: its body over its tail, the tail wagging about its joint,
// the whole fish bobbing gently up and down from where it is placed. The body fills the element;
// the tail hangs off its left side.
struct SwimmingFishParts {
  plat::GameObject* fish = nullptr;  // the bobbing element
  plat::Image* body = nullptr;
  plat::Image* tail = nullptr;
};

// `fishId` picks the pictures shown first ("FishyBoy": art/fish/fishyboy_body and _tail).
SwimmingFishParts SwimmingFish(plat::Engine& engine, std::string name, plat::GameObject* parent,
                               const std::string& fishId, const Place& place);

}  // namespace scenes::kit
