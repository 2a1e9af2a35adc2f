#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectRef.h"

namespace plat {

class Button;
class Label;

// Gives a row of buttons their keys (Button::shortcut) in the order the buttons show on the
// screen, left to right: the leftmost shown one takes the first key, the next one the second, and
// a hidden button gives its place to the next. It looks again whenever a button shows or hides or
// the screen changes size, so the keys follow the row whatever lays it out. Each button's `cap`,
// when it has one, shows the name of the key it has.
class KeysInScreenOrder : public Component {
 public:
  struct Control {
    Ref<Button> button;
    Ref<Label> cap;
  };
  struct KeyName {
    Key key = Key::Other;
    std::string name;
  };
  std::vector<Control> controls;
  std::vector<KeyName> keys;

  void OnUpdate() override;

 private:
  std::vector<bool> shown_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace plat
