#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "ControlScene.h"
#include "platform/present/ui/TextEntry.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "platform/present/text/TextCatalogue.h"
#include "platform/present/ui/TextInput.h"

namespace {

using plat::Anchor;

// The redeem panel: a code field (its text in a child label) and a confirm button.
struct RedeemPanel : ui_test::ControlScene {
  RedeemPanel() {
    auto& fieldObject = Element("codeInputField", Anchor::Centre(), {0.0f, -60.0f}, {500.0f, 80.0f});
    field = &fieldObject.AddComponent<plat::TextInput>();
    field->placeholder = "Enter code";
    text = &Element("Text", Anchor::Stretch(), {}, {-20.0f, -10.0f}, &fieldObject).AddComponent<plat::Label>();
    confirm = &Element("confirm", Anchor::Centre(), {0.0f, 60.0f}, {200.0f, 80.0f}).AddComponent<plat::Button>();
    // Reads the field at the moment of the click, so the test sees that the text outlives the
    // focus the same tap takes away.
    confirm->OnClick([this] { submitted = field->Text(); });
    harness.Frames(1);
  }

  plat::TextInput* field = nullptr;
  plat::Label* text = nullptr;
  plat::Button* confirm = nullptr;
  std::string submitted;
};

TEST(TextField, APressFocusesItAndTypedTextGoesInUntilAPressElsewhere) {
  RedeemPanel panel;
  EXPECT_EQ(panel.text->text, "Enter code");
  panel.ui().TypeText("ignored");  // nothing has the focus yet
  EXPECT_EQ(panel.field->Text(), "");

  panel.Tap(panel.CentreOf(panel.field->gameObject()));
  ASSERT_TRUE(panel.field->Focused());
  panel.ui().TypeText("KORIMAL-");
  panel.ui().TypeText("Q7093XZW");
  // The bar at the end belongs to the label alone; Text() does not hold it.
  EXPECT_EQ(panel.text->text, "KORIMAL-Q7093XZW|");

  panel.Tap(panel.CentreOf(panel.confirm->gameObject()));
  EXPECT_FALSE(panel.field->Focused());
  EXPECT_EQ(panel.submitted, "KORIMAL-Q7093XZW");
  EXPECT_EQ(panel.text->text, "KORIMAL-Q7093XZW");
  panel.ui().TypeText("more");
  EXPECT_EQ(panel.field->Text(), "KORIMAL-Q7093XZW");
}

TEST(TextField, MaximumLengthAndErasingCountCharactersNotBytes) {
  RedeemPanel panel;
  panel.field->maxLength = 5;
  panel.field->SetText("caf\xc3\xa9s and more");  // "cafés": the é is two bytes, one character
  EXPECT_EQ(panel.field->Text(), "caf\xc3\xa9s");
  panel.field->Erase();
  panel.field->Erase();
  EXPECT_EQ(panel.field->Text(), "caf");
  // Three characters are in and the limit is 5, so two of the three typed go in and the last is
  // dropped.
  panel.field->Type("\xc3\xa9\xc3\xa9\xc3\xa9");
  EXPECT_EQ(panel.field->Text(), "caf\xc3\xa9\xc3\xa9");
  panel.field->SetText("");
  panel.field->Erase();  // nothing to take away
  EXPECT_EQ(panel.field->Text(), "");
}

TEST(TextField, AHiddenFieldTakesNoTypedText) {
  RedeemPanel panel;
  panel.Tap(panel.CentreOf(panel.field->gameObject()));
  // Hiding the field also ends the focus the tap gave it.
  panel.field->gameObject().SetActive(false);
  panel.ui().TypeText("code");
  panel.ui().EraseText();
  EXPECT_EQ(panel.field->Text(), "");
  EXPECT_EQ(panel.ui().FocusedInput(), nullptr);
}

// In another language the field's hint is translated; what the player types never is, even a
// word the catalogue knows.
TEST(TextField, ShowsItsHintInThePlayersLanguageAndTheTypedTextAsTyped) {
  RedeemPanel panel;
  panel.engine().System<plat::TextCatalogue>().Use("es", {{"Enter code", "Escribe el código"}, {"PLAY", "JUGAR"}});
  EXPECT_EQ(panel.text->Shown(), "Escribe el código");
  panel.Tap(panel.CentreOf(panel.field->gameObject()));
  panel.ui().TypeText("PLAY");
  EXPECT_EQ(panel.text->Shown(), "PLAY|");
  panel.Tap(panel.CentreOf(panel.confirm->gameObject()));
  EXPECT_EQ(panel.text->Shown(), "PLAY");
}

SDL_Event TextEvent(const char* typed) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
  return event;
}

SDL_Event KeyDown(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

// What the window's typing becomes: events through the engine's input (so a replay holds them),
// taken by the focused field in the next frame; the letter keys themselves go nowhere, and without
// a focused field nothing is the field's.
TEST(TextField, TypingInAWindowReachesTheFieldThroughTheEnginesInput) {
  RedeemPanel panel;
  EXPECT_FALSE(plat::TextEntryOf(panel.ui(), TextEvent("x")).used) << "no field has the focus";
  panel.Tap(panel.CentreOf(panel.field->gameObject()));
  ASSERT_TRUE(panel.field->Focused());
  for (const SDL_Event& typed : {TextEvent("KORIMAL-Q7"), KeyDown(SDLK_q), TextEvent("Z"), KeyDown(SDLK_BACKSPACE),
                                 TextEvent("9")}) {
    const plat::TextEntry entry = plat::TextEntryOf(panel.ui(), typed);
    EXPECT_TRUE(entry.used);
    if (entry.event) panel.engine().input().Push(*entry.event);
  }
  EXPECT_EQ(panel.field->Text(), "") << "not before the frame's input step";
  panel.harness.Frames(1);
  EXPECT_EQ(panel.field->Text(), "KORIMAL-Q79");
  EXPECT_FALSE(plat::TextEntryOf(panel.ui(), KeyDown(SDLK_LEFT)).used) << "an arrow still moves the focus";

  const plat::TextEntry submit = plat::TextEntryOf(panel.ui(), KeyDown(SDLK_RETURN));
  ASSERT_TRUE(submit.event);
  EXPECT_EQ(submit.event->type, plat::InputEvent::Type::TextSubmitted);
  panel.engine().input().Push(*submit.event);
  panel.harness.Frames(1);
  EXPECT_FALSE(panel.field->Focused());
}

}  // namespace
