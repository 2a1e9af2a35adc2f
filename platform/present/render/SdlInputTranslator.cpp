/*
 * Maps an SDL event to at most one engine event. Translate picks the case by event type, settles
 * wheel, keys, buttons and quitting itself, and hands the rest to helpers. The stick, trigger and
 * focus helpers keep the last state they reported and answer nothing until it changes, while
 * fingers are remembered so that a touch keeps one pointer from down to up. Positions and Resized
 * use the sizes last given to SetSizes, so after a size change it has to be called before the next
 * event is translated.
 */
#include "platform/present/render/SdlInputTranslator.h"

#include <algorithm>

namespace plat {
namespace {

using Type = InputEvent::Type;

// The gap between the two limits keeps a wavering stick from sending a run of presses: 17000,
// 12000, 17000 is one press, and only a value under 8000 ends it.
constexpr Sint16 kStickOn = 16000;   // a stick pushed past this counts as that way held
constexpr Sint16 kStickOff = 8000;   // and back under this as let go

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_F11: return Key::FullScreen;
    case SDLK_UP:
    case SDLK_w: return Key::Up;
    case SDLK_DOWN:
    case SDLK_s: return Key::Down;
    case SDLK_LEFT:
    case SDLK_a: return Key::Left;
    case SDLK_RIGHT:
    case SDLK_d: return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Confirm;
    case SDLK_1: return Key::Slot1;
    case SDLK_2: return Key::Slot2;
    case SDLK_3: return Key::Slot3;
    case SDLK_4: return Key::Slot4;
    case SDLK_5: return Key::Slot5;
    case SDLK_p: return Key::Pause;
    default: return std::nullopt;
  }
}

std::optional<Key> PadKeyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Confirm;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return Key::Back;
    case SDL_CONTROLLER_BUTTON_X: return Key::Space;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::Slot1;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::Slot2;
    case SDL_CONTROLLER_BUTTON_Y: return Key::Slot3;
    case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

InputEvent KeyEvent(bool down, Key key) {
  InputEvent made;
  made.type = down ? Type::KeyDown : Type::KeyUp;
  made.key = key;
  return made;
}

InputEvent PointerEvent(Type type, Vec2 position, int pointer = InputEvent::kMouse) {
  InputEvent made;
  made.type = type;
  made.position = position;
  made.pointer = pointer;
  return made;
}

}  // namespace

// A size with a side of zero or less is ignored and the last good one stays, each of the two on
// its own. ToOutput divides by window_, so it must not become zero.
void SdlInputTranslator::SetSizes(Vec2 window, Vec2 output) {
  if (window.x > 0.0f && window.y > 0.0f) window_ = window;
  if (output.x > 0.0f && output.y > 0.0f) output_ = output;
}

// With a 1280 x 720 window and a 2560 x 1440 output, window point (100, 50) becomes (200, 100).
Vec2 SdlInputTranslator::ToOutput(float windowX, float windowY) const {
  return {windowX * output_.x / window_.x, windowY * output_.y / window_.y};
}

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return Mouse(event);
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& wheel = event.wheel;
      // SDL reports the opposite sign when the system flips scrolling; turning it back gives one
      // meaning to the sign.
      const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      InputEvent made = PointerEvent(Type::Wheel, ToOutput(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)));
      made.wheel = wheel.preciseY * flip;
      return made;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return Finger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = KeyOf(event.key.keysym.sym);
      // The system repeats a key that is held; dropping the repeats leaves one KeyDown per press.
      if (!key || event.key.repeat != 0) return std::nullopt;
      return KeyEvent(event.type == SDL_KEYDOWN, *key);
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto key = PadKeyOf(event.cbutton.button);
      if (!key) return std::nullopt;
      return KeyEvent(event.type == SDL_CONTROLLERBUTTONDOWN, *key);
    }
    case SDL_CONTROLLERAXISMOTION: return Stick(event.caxis);
    case SDL_WINDOWEVENT: return Window(event.window);
    // App and window events go through the same Focus, so when both report one change only the
    // first is passed on.
    case SDL_APP_WILLENTERBACKGROUND: return Focus(false);
    case SDL_APP_DIDENTERFOREGROUND: return Focus(true);
    case SDL_QUIT:
    case SDL_APP_TERMINATING: {
      InputEvent made;
      made.type = Type::Quit;
      return made;
    }
    default: return std::nullopt;
  }
}

std::optional<InputEvent> SdlInputTranslator::Mouse(const SDL_Event& event) const {
  // The motion state is the mask of buttons held, so a mouse that merely hovers sends no
  // PointerMove.
  if (event.type == SDL_MOUSEMOTION) {
    // Touches come as finger events; SDL's mouse copies of them would count twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID || event.motion.state == 0) return std::nullopt;
    return PointerEvent(Type::PointerMove,
                        ToOutput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
  }
  if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  const Type type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp;
  return PointerEvent(type, ToOutput(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
}

// Tries numbers from 1 upwards until no finger holds the one tried: with 1 and 3 taken it gives 2.
// The lambda refers to the counter itself, so each pass tests the raised number.
int SdlInputTranslator::FreePointer() const {
  int pointer = 1;
  const auto taken = [&pointer](const auto& down) { return down.second == pointer; };
  while (std::any_of(fingers_.begin(), fingers_.end(), taken)) ++pointer;
  return pointer;
}

std::optional<InputEvent> SdlInputTranslator::Finger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // SDL gives touches as shares of the window from 0 to 1, so they are scaled by the output
  // directly and not through ToOutput: 0.5 across an output 1280 wide is 640.
  const Vec2 position{touch.x * output_.x, touch.y * output_.y};
  if (event.type == SDL_FINGERDOWN) {
    if (const auto down = fingers_.find(touch.fingerId); down != fingers_.end()) {
      return PointerEvent(Type::PointerDown, position, down->second);  // a repeated down: the same pointer
    }
    const int pointer = FreePointer();
    fingers_[touch.fingerId] = pointer;
    return PointerEvent(Type::PointerDown, position, pointer);
  }
  const auto down = fingers_.find(touch.fingerId);
  if (down == fingers_.end()) return std::nullopt;  // went down before the game listened
  // Copied out because the erase below ends the iterator's life. A move leaves the entry in place;
  // only the release frees the number for another finger.
  const int pointer = down->second;
  if (event.type == SDL_FINGERMOTION) return PointerEvent(Type::PointerMove, position, pointer);
  fingers_.erase(down);
  return PointerEvent(Type::PointerUp, position, pointer);
}

std::optional<InputEvent> SdlInputTranslator::Window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return Focus(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: return Focus(true);
    // The event's own numbers are in window units, so the size comes from output_, as SetSizes
    // last left it.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      InputEvent made;
      made.type = Type::Resized;
      made.width = static_cast<int>(output_.x);
      made.height = static_cast<int>(output_.y);
      return made;
    }
    default: return std::nullopt;
  }
}

std::optional<InputEvent> SdlInputTranslator::Trigger(const SDL_ControllerAxisEvent& event) {
  const bool left = event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
  bool& held = left ? leftTrigger_ : rightTrigger_;
  // A trigger at rest needs more than 16000 to count as pulled, and a pulled one stays so down to
  // 8000: 16000 does not press, 16001 does, 8000 still holds and 7999 lets go.
  const bool pulled = held ? event.value >= kStickOff : event.value > kStickOn;
  if (pulled == held) return std::nullopt;
  held = pulled;
  return KeyEvent(pulled, left ? Key::Slot4 : Key::Slot5);
}

std::optional<InputEvent> SdlInputTranslator::Stick(const SDL_ControllerAxisEvent& event) {
  if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return Trigger(event);
  // The two axes are kept apart, so a stick pushed diagonally holds two keys at once, say Up and
  // Right.
  const bool across = event.axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!across && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
  std::optional<Key>& held = across ? stickAcross_ : stickAlong_;
  // SDL's vertical axis grows downwards, so a negative value is Up.
  const Key toward = event.value < 0 ? (across ? Key::Left : Key::Up) : (across ? Key::Right : Key::Down);
  // An int, because the furthest negative value, -32768, has no positive twin in 16 bits.
  const int push = event.value < 0 ? -static_cast<int>(event.value) : event.value;
  // A call can return only one event, so a jump from -20000 to 20000 releases Left here, and Right
  // is pressed by a later motion event of that axis that is still past the limit.
  if (held && (push < kStickOff || *held != toward)) {  // let go (a flick to the other side lets go first)
    const Key released = *held;
    held.reset();
    return KeyEvent(false, released);
  }
  if (!held && push > kStickOn) {
    held = toward;
    return KeyEvent(true, toward);
  }
  return std::nullopt;
}

// focused_ starts as true, so a gain reported before any loss is dropped.
std::optional<InputEvent> SdlInputTranslator::Focus(bool hasFocus) {
  if (hasFocus == focused_) return std::nullopt;
  focused_ = hasFocus;
  InputEvent made;
  made.type = hasFocus ? Type::FocusGained : Type::FocusLost;
  return made;
}

}  // namespace plat
