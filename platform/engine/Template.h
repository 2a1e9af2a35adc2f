#pragma once

#include <functional>
#include <string>

namespace plat {

class GameObject;

// A named recipe for an object. Its tag is given to every copy and may be changed before copies
// are made; `build` adds the components and children.
struct Template {
  std::string name;
  std::string tag;
  std::function<void(GameObject&)> build;
};

}  // namespace plat
