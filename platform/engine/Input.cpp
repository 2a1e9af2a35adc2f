/*
 * Turns input events into the state that components poll. Each Take function empties its queue as
 * it hands the events over, so an event leaves a queue only once, and Apply folds a single event
 * into that state.
 */
#include "platform/engine/Input.h"

#include <utility>

namespace plat {

std::vector<InputEvent> Input::TakeQueue() { return std::exchange(queue_, {}); }

std::vector<InputEvent> Input::TakeFromOutside() { return std::exchange(fromOutside_, {}); }

void Input::Apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::PointerDown:
      pointersHeld_.insert(event.pointer);
      pointer_ = event.position;
      break;
    case Type::PointerUp:
      pointersHeld_.erase(event.pointer);
      pointer_ = event.position;
      break;
    case Type::PointerMove: pointer_ = event.position; break;
    case Type::KeyDown:
      // A repeated KeyDown for a key still held is no new press: down, down, up counts once.
      if (!held_.contains(event.key)) pressedThisFrame_.insert(event.key);
      held_.insert(event.key);
      break;
    case Type::KeyUp: held_.erase(event.key); break;
    case Type::FocusLost: focused_ = false; break;
    case Type::FocusGained: focused_ = true; break;
    case Type::Resized:
      width_ = event.width;
      height_ = event.height;
      break;
    case Type::Wheel:
    case Type::Quit:
    case Type::TextTyped:
    case Type::TextErased:
    case Type::TextSubmitted: break;
  }
}

}  // namespace plat
