/*
 * Feeds hand-built SDL events to one translator and checks the game event, or the lack of one,
 * that comes back. Small builders fill in an SDL_Event, the fixture passes it to Translate, and
 * the tests compare type, position, pointer, key or size. The translator remembers earlier events,
 * such as which fingers are down, which way a stick is held and whether focus is lost, so the
 * order of the calls within a test is part of what it checks. GoogleTest makes a new fixture for
 * each test, so nothing carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/present/render/SdlInputTranslator.h"

namespace {

using Type = plat::InputEvent::Type;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

// The buttons are a mask of those held during the move, as SDL reports them, so 0 means the mouse
// moves with nothing pressed.
SDL_Event MouseMotion(int x, int y, Uint32 buttons) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.state = buttons;
  return event;
}

// SDL gives a finger's place as shares of the window from 0 to 1, unlike the mouse's window
// coordinates, so the expected pixels come from the output size alone: 0.5 across 1280 is 640, and
// 0.25 down 720 is 180.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

// For a size change SDL puts the new width and height in data1 and data2; the other window events
// used here leave both at 0.
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

class SdlInputTranslatorTest : public ::testing::Test {
 protected:
  // A window of 640x360 drawn at twice its pixels, as on a high-density screen.
  void SetUp() override { translator.SetSizes({640.0f, 360.0f}, {1280.0f, 720.0f}); }

  std::optional<plat::InputEvent> Feed(const SDL_Event& event) { return translator.Translate(event); }

  // Feeding the event changes the translator's state as well as giving the result, so each call is
  // also a step in the test's sequence. The fatal assertion keeps an empty optional from being
  // read, and it needs a helper that returns void.
  void ExpectPointer(const SDL_Event& event, Type type, plat::Vec2 at, int pointer = plat::InputEvent::kMouse) {
    const auto made = Feed(event);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->type, type);
    EXPECT_EQ(made->position, at);
    EXPECT_EQ(made->pointer, pointer);
  }

  // Keeps its state between calls to Feed, which lets a test press, move and release in turn.
  plat::SdlInputTranslator translator;
};

TEST_F(SdlInputTranslatorTest, MousePressesAreThePointerInOutputPixels) {
  ExpectPointer(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), Type::PointerDown, {200.0f, 100.0f});
  ExpectPointer(MouseMotion(110, 60, SDL_BUTTON_LMASK), Type::PointerMove, {220.0f, 120.0f});
  ExpectPointer(MouseButton(SDL_MOUSEBUTTONUP, 120, 70), Type::PointerUp, {240.0f, 140.0f});
  EXPECT_FALSE(Feed(MouseMotion(130, 80, 0)).has_value()) << "moving without a press is not a drag";
  EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)).has_value())
      << "SDL's mouse copy of a touch would count the touch twice";
}

// The wheel comes with where the mouse is, and its turn with the player's own wheel direction.
TEST_F(SdlInputTranslatorTest, TheWheelIsATurnAtTheMouseInOutputPixels) {
  for (const bool flipped : {false, true}) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.mouseX = 100;
    event.wheel.mouseY = 50;
    // Only the precise turn is set and the whole-step field stays 0, so the expected 1.5 can come
    // only from preciseY, fractions included.
    event.wheel.preciseY = -1.5f;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    ExpectPointer(event, Type::Wheel, {200.0f, 100.0f});
    // The event is fed a second time because ExpectPointer keeps its result to itself. A flipped
    // direction turns the sign over, so -1.5 becomes 1.5.
    EXPECT_FLOAT_EQ(Feed(event)->wheel, flipped ? 1.5f : -1.5f);
  }
}

// Two thumbs: each finger is a pointer of its own from its press to its release, and a finger that
// goes down later takes the lowest number free.
TEST_F(SdlInputTranslatorTest, EachFingerIsAPointerOfItsOwn) {
  ExpectPointer(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Type::PointerDown, {640.0f, 180.0f}, 1);
  ExpectPointer(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f), Type::PointerDown, {320.0f, 360.0f}, 2);
  ExpectPointer(Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f), Type::PointerMove, {640.0f, 360.0f}, 2);
  ExpectPointer(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), Type::PointerMove, {960.0f, 360.0f}, 1);
  ExpectPointer(Finger(SDL_FINGERUP, 7, 0.75f, 0.5f), Type::PointerUp, {960.0f, 360.0f}, 1);
  // Finger 7 has just given back number 1, so finger 9 gets it although finger 8 still holds 2.
  // Finger 10 then finds 1 and 2 taken and gets 3.
  ExpectPointer(Finger(SDL_FINGERDOWN, 9, 0.0f, 0.0f), Type::PointerDown, {0.0f, 0.0f}, 1);
  ExpectPointer(Finger(SDL_FINGERDOWN, 10, 0.0f, 0.0f), Type::PointerDown, {0.0f, 0.0f}, 3);
  ExpectPointer(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f), Type::PointerUp, {640.0f, 360.0f}, 2);
  EXPECT_FALSE(Feed(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f)).has_value()) << "a finger already up";
  EXPECT_FALSE(Feed(Finger(SDL_FINGERMOTION, 11, 0.5f, 0.5f)).has_value()) << "a finger that went down unheard";
  // The release of SDL's mouse copy of a touch is dropped too, just as its press is.
  EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID)).has_value());
}

TEST_F(SdlInputTranslatorTest, KeysTheGameKnowsAndNoRepeats) {
  struct KeyCase {
    SDL_Keycode code;
    plat::Key key;
  };
  using plat::Key;
  // Several codes share one game key, such as the up arrow and W. Each case ends with its release,
  // so the next one starts with the key up.
  for (const auto& [code, key] :
       {KeyCase{SDLK_ESCAPE, Key::Back}, KeyCase{SDLK_AC_BACK, Key::Back}, KeyCase{SDLK_SPACE, Key::Space},
        KeyCase{SDLK_F11, Key::FullScreen}, KeyCase{SDLK_UP, Key::Up}, KeyCase{SDLK_w, Key::Up},
        KeyCase{SDLK_DOWN, Key::Down}, KeyCase{SDLK_s, Key::Down}, KeyCase{SDLK_LEFT, Key::Left},
        KeyCase{SDLK_a, Key::Left}, KeyCase{SDLK_RIGHT, Key::Right}, KeyCase{SDLK_d, Key::Right},
        KeyCase{SDLK_RETURN, Key::Confirm}, KeyCase{SDLK_KP_ENTER, Key::Confirm}, KeyCase{SDLK_1, Key::Slot1},
        KeyCase{SDLK_2, Key::Slot2}, KeyCase{SDLK_3, Key::Slot3}, KeyCase{SDLK_4, Key::Slot4},
        KeyCase{SDLK_5, Key::Slot5}, KeyCase{SDLK_p, Key::Pause}}) {
    const auto down = Feed(KeyEvent(SDL_KEYDOWN, code));
    ASSERT_TRUE(down.has_value()) << code;
    EXPECT_EQ(down->type, Type::KeyDown);
    EXPECT_EQ(down->key, key);
    EXPECT_FALSE(Feed(KeyEvent(SDL_KEYDOWN, code, 1)).has_value()) << "a held key repeats nothing";
    const auto up = Feed(KeyEvent(SDL_KEYUP, code));
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->type, Type::KeyUp);
  }
  // A key with no meaning in the game gives no event at all, rather than one with an empty key.
  EXPECT_FALSE(Feed(KeyEvent(SDL_KEYDOWN, SDLK_q)).has_value());
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

// Sticks and triggers both arrive as axis motion. A stick runs from -32768 to 32767, with up and
// left negative, while a trigger rests at 0 and only goes up.
SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = value;
  return event;
}

TEST_F(SdlInputTranslatorTest, AGamepadsButtonsAreTheGamesKeys) {
  using plat::Key;
  const std::pair<SDL_GameControllerButton, Key> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, Key::Confirm}, {SDL_CONTROLLER_BUTTON_B, Key::Back},
      {SDL_CONTROLLER_BUTTON_X, Key::Space}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Slot1},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Slot2}, {SDL_CONTROLLER_BUTTON_Y, Key::Slot3},
      {SDL_CONTROLLER_BUTTON_START, Key::Pause},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}};
  for (const auto& [button, key] : cases) {
    const auto down = Feed(PadButton(SDL_CONTROLLERBUTTONDOWN, button));
    ASSERT_TRUE(down.has_value()) << button;
    EXPECT_EQ(down->type, Type::KeyDown);
    EXPECT_EQ(down->key, key);
    const auto up = Feed(PadButton(SDL_CONTROLLERBUTTONUP, button));
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->type, Type::KeyUp);
    EXPECT_EQ(up->key, key);
  }
  // A button with no game key is dropped, like an unmapped key on the keyboard.
  EXPECT_FALSE(Feed(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)).has_value());
}

TEST_F(SdlInputTranslatorTest, TheLeftStickHoldsAWayOnceItIsPushedWellOverAndLetsGoNearTheMiddle) {
  EXPECT_FALSE(Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, -9000)).has_value());  // a resting thumb
  const auto up = Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, -20000));
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->type, Type::KeyDown);
  EXPECT_EQ(up->key, plat::Key::Up);
  // -12000 keeps a way held, so letting go needs a smaller push than -20000, which took hold. The
  // gap between the two limits stops a stick trembling near one of them from pressing and
  // releasing over and over.
  EXPECT_FALSE(Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, -12000)).has_value());  // still held
  const auto flicked = Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000));
  ASSERT_TRUE(flicked.has_value());
  EXPECT_EQ(flicked->type, Type::KeyUp);  // over to the other side: let go first
  // One call gives at most one event, so crossing from up to down takes two: the first sample at
  // 30000 releases Up, and the same value fed again presses Down.
  const auto down = Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000));
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->key, plat::Key::Down);
  const auto across = Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, 20000));  // the other axis on its own
  ASSERT_TRUE(across.has_value());
  EXPECT_EQ(across->key, plat::Key::Right);
  // Down is released while Right stays held, since each axis keeps its own state.
  const auto back = Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, 100));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->type, Type::KeyUp);
  EXPECT_EQ(back->key, plat::Key::Down);
  // The right stick has no keys, even pushed nearly all the way.
  EXPECT_FALSE(Feed(Stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000)).has_value());
}

TEST_F(SdlInputTranslatorTest, ATriggerPulledHalfWayIsItsKeyUntilItIsLetGo) {
  for (const auto& [axis, key] : {std::pair{SDL_CONTROLLER_AXIS_TRIGGERLEFT, plat::Key::Slot4},
                                  std::pair{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, plat::Key::Slot5}}) {
    EXPECT_FALSE(Feed(Stick(axis, 6000)).has_value());
    const auto pulled = Feed(Stick(axis, 24000));
    ASSERT_TRUE(pulled.has_value());
    EXPECT_EQ(pulled->type, Type::KeyDown);
    EXPECT_EQ(pulled->key, key);
    // Pulling further while the key is already down gives no second press.
    EXPECT_FALSE(Feed(Stick(axis, 32767)).has_value());
    const auto let = Feed(Stick(axis, 0));
    ASSERT_TRUE(let.has_value());
    EXPECT_EQ(let->type, Type::KeyUp);
  }
}

TEST_F(SdlInputTranslatorTest, FocusAndMinimisingMakeOneLossAndOneReturn) {
  // Feeds the events in order and keeps the types of those that gave something, so an event that
  // is swallowed simply leaves no entry.
  const auto types = [this](std::initializer_list<SDL_Event> events) {
    std::vector<Type> made;
    for (const auto& event : events) {
      if (const auto translated = Feed(event)) made.push_back(translated->type);
    }
    return made;
  };
  EXPECT_EQ(types({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                   WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}),
            (std::vector<Type>{Type::FocusLost, Type::FocusGained}));
  // The same translator goes on from the run above, which must have ended with focus regained for
  // this loss to be told. Here the minimising comes first, and the return comes without a restore.
  EXPECT_EQ(types({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                   WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}),
            (std::vector<Type>{Type::FocusLost, Type::FocusGained}));
}

TEST_F(SdlInputTranslatorTest, ResizingTellsTheNewOutputSizeAndClosingQuits) {
  // The sizes are set before the event is fed. The event carries the window's 800x600, while the
  // game is told the output's 1600x1200.
  translator.SetSizes({800.0f, 600.0f}, {1600.0f, 1200.0f});
  const auto resized = Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
  ASSERT_TRUE(resized.has_value());
  EXPECT_EQ(resized->type, Type::Resized);
  EXPECT_EQ(resized->width, 1600);
  EXPECT_EQ(resized->height, 1200);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const auto made = Feed(quit);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->type, Type::Quit);
}

}  // namespace
