/*
 * Drives the kit's wide, small and round buttons through the engine with simulated pointer input
 * and checks what a player would notice: the click sound, the picture on the face, the scale of a
 * pop and the sinking caption. Tests build a button with a kit function, change its state or push
 * pointer events, run frames, then read the result back from the button's object. The last test
 * needs no engine, as it only looks for the art on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/kit/Widgets.h"
#include "support/SceneHarness.h"

namespace {

using scenes::kit::ButtonColor;
using scenes::kit::Place;

class ButtonFeel : public testing::Test {
 protected:
  plat::Engine& engine() { return harness_.engine(); }
  // A press and its release in the middle of the shown control.
  void Press(const plat::GameObject& control) {
    // A failed ASSERT here leaves only Press; the calling test carries on with its next line.
    ASSERT_TRUE(harness_.Tap(control));
    harness_.Frames(1);
  }
  // The count runs on through the whole test, so a press that makes no sound leaves it at its
  // earlier value.
  int Clicks() { return engine().System<plat::AudioDevice>().TimesPlayed("button"); }
  // Hands out a reference to the image's own string, so a caller that needs the picture from
  // before a change must copy it.
  const std::string& Face(const plat::Button& button) { return button.gameObject().GetComponent<plat::Image>()->picture; }

  testing_support::SceneHarness harness_;
};

TEST_F(ButtonFeel, APressClicksOnlyWhenTheButtonMayBePressed) {
  int pressed = 0;
  plat::Button& button = scenes::kit::WideButton(engine(), "play", nullptr, "PLAY", ButtonColor::Green, Place{});
  button.OnClick([&pressed] { ++pressed; });
  harness_.Frames(1);
  Press(button.gameObject());
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(Clicks(), 1);

  // From here both counts must stay at the 1 left by the first press: neither the callback nor the
  // sound may run.
  button.SetPressable(false);
  Press(button.gameObject());
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(Clicks(), 1);
}

struct FaceRow {
  ButtonColor color;
  const char* ready;
  const char* off;
};

TEST_F(ButtonFeel, ANotPressableButtonShowsTheGreyArtOfItsShape) {
  // Both colours expect the same grey picture, so the off face depends on the shape and not on the
  // colour.
  for (const FaceRow& row : {FaceRow{ButtonColor::Orange, "art/ui/button_wide", "art/ui/button_wide_off"},
                             FaceRow{ButtonColor::Green, "art/ui/button_wide_green", "art/ui/button_wide_off"}}) {
    SCOPED_TRACE(row.ready);
    plat::Button& button = scenes::kit::WideButton(engine(), "button", nullptr, "GO", row.color, Place{});
    harness_.Frames(1);
    EXPECT_EQ(Face(button), row.ready);
    button.SetPressable(false);
    harness_.Frames(1);
    EXPECT_EQ(Face(button), row.off);
    button.SetPressable(true);
    harness_.Frames(1);
    EXPECT_EQ(Face(button), row.ready);
  }
  plat::Button& round = scenes::kit::RoundButton(engine(), "back", nullptr, "icon_back", Place{});
  round.SetPressable(false);
  harness_.Frames(1);
  EXPECT_EQ(Face(round), "art/ui/button_round_off");
}

// A control that becomes pressable pops (grows a little and settles back), even with the game
// stopped behind it; one that stays as it is keeps still.
TEST_F(ButtonFeel, BecomingPressablePopsTheFaceOnce) {
  plat::Button& button = scenes::kit::WideButton(engine(), "play", nullptr, "PLAY", ButtonColor::Green, Place{});
  button.SetPressable(false);
  harness_.Frames(3);
  EXPECT_EQ(button.gameObject().transform().scale.x, 1.0f);
  // With game time stopped, the pop can only finish if it does not run on scaled time.
  engine().SetTimeScale(0.0f);
  button.SetPressable(true);
  float largest = 1.0f;
  // The scale is sampled after each frame because the peak falls somewhere inside the pop; the
  // last sample must be back at 1.
  for (int frame = 0; frame < 30; ++frame) {
    harness_.Frames(1);
    largest = std::max(largest, button.gameObject().transform().scale.x);
  }
  EXPECT_GT(largest, 1.08f);
  EXPECT_FLOAT_EQ(button.gameObject().transform().scale.x, 1.0f);
  harness_.Frames(30);
  EXPECT_FLOAT_EQ(button.gameObject().transform().scale.x, 1.0f);
}

// Held down, every face of the kit shows its own pushed-down art and its caption or icon sinks with
// it; let go, the face comes back up. A button that cannot be pressed stays grey under a press.
struct DownRow {
  const char* title;
  // The kit functions take different arguments, so each row wraps its call in a lambda without
  // captures, which converts to this plain pointer.
  plat::Button& (*make)(plat::Engine&);
  const char* down;
};

TEST_F(ButtonFeel, HeldDownAFaceShowsItsDownArtAndItsCaptionSinks) {
  const DownRow rows[] = {
      {"orange", [](plat::Engine& e) -> plat::Button& { return scenes::kit::WideButton(e, "b", nullptr, "GO", ButtonColor::Orange, {{}, {}, {180.0f, 64.0f}}); },
       "art/ui/button_wide_down"},
      {"green", [](plat::Engine& e) -> plat::Button& { return scenes::kit::WideButton(e, "b", nullptr, "GO", ButtonColor::Green, {{}, {}, {180.0f, 64.0f}}, "icon_play"); },
       "art/ui/button_wide_green_down"},
      {"small", [](plat::Engine& e) -> plat::Button& { return scenes::kit::SmallButton(e, "b", nullptr, "100", "icon_coin", {{}, {}, {104.0f, 48.0f}}); },
       "art/ui/button_small_down"},
      {"round", [](plat::Engine& e) -> plat::Button& { return scenes::kit::RoundButton(e, "b", nullptr, "icon_back", {{}, {}, {64.0f, 68.0f}}); },
       "art/ui/button_round_down"},
  };
  auto& ui = engine().System<plat::UiSystem>();
  for (const DownRow& row : rows) {
    SCOPED_TRACE(row.title);
    plat::Button& button = row.make(engine());
    harness_.Frames(1);
    // A copy, since the picture behind Face changes during the press and is compared with this one
    // after release.
    const std::string ready = Face(button);
    // The caption is preferred where there is one; the round button is made without a text, so its
    // icon is followed instead.
    plat::GameObject* part = button.gameObject().FindChild(button.gameObject().FindChild("caption") ? "caption" : "icon");
    ASSERT_NE(part, nullptr);
    const float restY = part->GetComponent<plat::UiRect>()->offset.y;
    const auto rect = ui.PixelRectOf(button.gameObject(), ui.ScreenOf({1280.0f, 720.0f}));
    ASSERT_TRUE(rect.has_value());

    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    harness_.Frames(2);
    EXPECT_EQ(Face(button), row.down);
    EXPECT_GT(part->GetComponent<plat::UiRect>()->offset.y, restY + 2.0f);

    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    harness_.Frames(1);
    EXPECT_EQ(Face(button), ready);
    EXPECT_FLOAT_EQ(part->GetComponent<plat::UiRect>()->offset.y, restY);

    button.SetPressable(false);
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    harness_.Frames(1);
    EXPECT_EQ(Face(button), scenes::kit::ButtonLook::OffPicture(ready));
    // Released before the next row, so that its button does not start with the pointer still down.
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    harness_.Frames(1);
    // The rows put their buttons in the same spot, so this one has to go before the next is
    // pressed there.
    engine().Destroy(button.gameObject());
    harness_.Frames(1);
  }
}

// Every pushed-down face the kit can ask for is drawn.
TEST_F(ButtonFeel, EveryButtonFaceHasItsDownArt) {
  for (const char* face : {"button_wide", "button_wide_green", "button_small", "button_round"}) {
    SCOPED_TRACE(face);
    // For button_wide this gives art/ui/button_wide_down, looked up as an .svg under the source
    // tree's assets folder.
    const std::string down = scenes::kit::ButtonLook::DownPicture(scenes::kit::UiArt(face));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DRIFTSCALE_SOURCE_DIR) / "assets" / (down + ".svg")));
  }
}

}  // namespace
