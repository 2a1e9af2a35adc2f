/*
 * Fills the settings panel's body with its switches, menu buttons and two pages. The switch
 * helpers and the save row follow one pattern: put a game component on the body, build buttons
 * with the kit, bind each press to the component by operation name, then give the component
 * pointers to the icon or label it works with. FillSettingPanel runs them in turn and creates the
 * pages after the menu they cover. Rows are placed by fixed offsets from the top edge, so moving
 * one means checking its neighbours.
 */
#include <string>

#include "meta/panels/GhostSettings.h"
#include "meta/panels/LanguageSettings.h"
#include "meta/panels/SaveTransfer.h"
#include "meta/panels/SettingPanels.h"
#include "meta/panels/SoundSettings.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/hall/HallPanels.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/kit/PopIn.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"

namespace scenes::hall {

namespace {

using kit::ButtonColor;
using kit::Place;
using kit::UiArt;
using plat::Anchor;

// One button of the two-by-two menu grid. The operation travels to OnClick as plain text, so the
// compiler cannot catch a name that SettingPanels does not know.
struct Choice {
  const char* name;
  const char* caption;
  const char* icon;
  const char* operation;
  float x;
  float y;
};

// Columns are 280 apart for buttons 250 wide, which leaves 30 between them. Rows are 104 apart for
// a height of 72, which leaves 32; the language control at 308 and the save row at 412 keep the
// same step.
constexpr Choice kChoices[] = {
    {"TutorialBtn", plat::Tr("Tutorial"), "icon_hand", "ActivateTutorial", -140.0f, 100.0f},
    {"CreditBtn", plat::Tr("Credits"), "icon_star", "ActivateCredit", 140.0f, 100.0f},
    {"PrivacyBtn", plat::Tr("Privacy"), "icon_lock", "OpenPrivacyPolicy", -140.0f, 204.0f},
    {"FeedbackBtn", plat::Tr("Feedback"), "icon_rate", "OpenGiveFeedback", 140.0f, 204.0f},
};

// A page over the settings menu, with its way back to the menu; it pops in like a panel.
plat::GameObject& Page(plat::Engine& engine, plat::GameObject& body, const std::string& name, const std::string& title) {
  plat::GameObject& page = kit::Panel(engine, name, &body, Place{Anchor::Stretch(), {0.0f, -6.0f}, {16.0f, 12.0f}});
  kit::Text(engine, "heading", &page, title, kit::TextStyle::Hud, Place{Anchor::Top(), {0.0f, 18.0f}, {400.0f, 40.0f}});
  // The page's name is put in front, so the two pages' back buttons differ: "TutorialPanelBackBtn"
  // and "CreditPanelBackBtn".
  plat::Button& back = kit::RoundButton(engine, name + "BackBtn", &page, "icon_back", Place{Anchor::TopLeft(), {12.0f, 8.0f}, {60.0f, 64.0f}});
  // Going back only hides the page; it stays built and can be shown again. The handler holds
  // references to the engine and the page, so both must live as long as the button, which is the
  // page's own child.
  back.OnClick([&engine, &page] {
    kit::PlayUiSound(engine, "panel_close");
    page.SetActive(false);
  });
  // The pop and its sound belong to the page's animator as its default state, so nothing has to
  // start them by hand when the page is shown. Hiding the page afterwards makes it start closed.
  kit::PopIn(page, "panel_open");
  page.SetActive(false);
  return page;
}

// One line of a page: an icon and a text beside it, left aligned.
void PageRow(plat::Engine& engine, plat::GameObject& page, const std::string& picture, plat::Vec2 size, const char* text,
             int index) {
  // Rows are 62 apart and 52 high, so 10 stays free between them. The last tutorial row, index 3,
  // starts at 76 + 186 = 262 and ends at 314.
  const float y = 76.0f + static_cast<float>(index) * 62.0f;
  const float middle = y + 26.0f;
  // The picture is centred on x 64 and on the row's middle whatever its size, so unlike pictures
  // line up. The 64 by 46 guppy in row 1 gets its corner at x 32, y 141 and ends at x 96, which is
  // 8 before the text.
  kit::Picture(engine, "icon", &page, picture, Place{Anchor::TopLeft(), {64.0f - size.x * 0.5f, middle - size.y * 0.5f}, size})
      .catchPresses = false;
  plat::Label& line = kit::Text(engine, "line", &page, text, kit::TextStyle::Body, Place{Anchor::TopLeft(), {104.0f, y}, {480.0f, 52.0f}});
  line.align = plat::TextAlign::Left;
}

// The row numbers are given by hand and decide the height of each line, so a line put in between
// means renumbering those below it. The page is returned hidden, as Page leaves it.
plat::GameObject& TutorialPage(plat::Engine& engine, plat::GameObject& body) {
  plat::GameObject& page = Page(engine, body, "TutorialPanel", plat::Tr("How to play"));
  const plat::Vec2 icon{52.0f, 52.0f};
  PageRow(engine, page, UiArt("icon_hand"), icon, plat::Tr("Hold the screen to rise, let go to sink."), 0);
  PageRow(engine, page, "art/swimmer/food_guppy", {64.0f, 46.0f}, plat::Tr("Eat smaller fish: they fill your guns."), 1);
  PageRow(engine, page, UiArt("icon_boss"), icon, plat::Tr("Fire your guns and rockets at bosses."), 2);
  PageRow(engine, page, UiArt("icon_coin"), icon, plat::Tr("Spend coins and ducks in the shop."), 3);
  return page;
}

plat::GameObject& CreditPage(plat::Engine& engine, plat::GameObject& body) {
  plat::GameObject& page = Page(engine, body, "CreditPanel", plat::Tr("Credits"));
  // The logo ends at 62 + 114 = 176, and the text below starts at 190.
  kit::Picture(engine, "logo", &page, UiArt("logo"), Place{Anchor::Top(), {0.0f, 62.0f}, {312.0f, 114.0f}}).catchPresses = false;
  kit::Text(engine, "lines", &page,
            plat::Tr("Game, art, music and sound\nby the Driftscale team\n\nQuicksand typeface, SIL Open Font License"),
            kit::TextStyle::Body, Place{Anchor::Top(), {0.0f, 190.0f}, {540.0f, 140.0f}});
  return page;
}

constexpr float kSwitchWidth = 166.0f;  // the three switches stand side by side
// Measured from centre to centre: 184 less the width of 166 leaves 18 between neighbours. With a
// height of 72 from 14 down, the switches end at 86, which is 14 above the first menu row.
constexpr float kSwitchGap = 184.0f;
// A little under the panel's top edge: on a phone the right one's hit area, a thumb wide, stays
// clear of the close control on the corner.
constexpr float kSwitchTop = 14.0f;

// The music and effects switches, side by side above the menu.
void SoundSwitches(plat::Engine& engine, plat::GameObject& body) {
  auto& sound = body.AddComponent<game::SoundSettings>();
  sound.musicOnPicture = UiArt("icon_music");
  sound.musicOffPicture = UiArt("icon_music_off");
  sound.effectsOnPicture = UiArt("icon_sound_on");
  sound.effectsOffPicture = UiArt("icon_sound_off");
  plat::Button& music = kit::WideButton(engine, "MusicBtn", &body, plat::Tr("Music"), ButtonColor::Green,
                                        Place{Anchor::Top(), {-kSwitchGap, kSwitchTop}, {kSwitchWidth, 72.0f}}, "icon_music");
  music.OnClick(sound, "ToggleMusic");
  plat::Button& effects = kit::WideButton(engine, "SoundBtn", &body, plat::Tr("Sounds"), ButtonColor::Green,
                                          Place{Anchor::Top(), {0.0f, kSwitchTop}, {kSwitchWidth, 72.0f}}, "icon_sound_on");
  effects.OnClick(sound, "ToggleEffects");
  // The icon is looked up by its child name and used without a check, so the button has to be
  // built with an icon picture. ButtonLook relies on the same child names when it sinks a pressed
  // face.
  sound.musicIcon = music.gameObject().FindChild("icon")->GetComponent<plat::Image>();
  sound.effectsIcon = effects.gameObject().FindChild("icon")->GetComponent<plat::Image>();
  // A switch that is off shows a grey face besides its crossed icon; it stays pressable.
  auto& audio = engine.System<plat::AudioDevice>();
  // ButtonLook asks this on every update, so the face follows the device's level whoever changed
  // it. It affects the look alone: Pressable is not touched, or a muted switch could not be turned
  // on again.
  music.gameObject().GetComponent<kit::ButtonLook>()->ready = [&audio] { return audio.MusicLevel() > 0.0f; };
  effects.gameObject().GetComponent<kit::ButtonLook>()->ready = [&audio] { return audio.EffectsLevel() > 0.0f; };
}

// The language control, under the menu: the language's own name; each press switches to the next.
// Its caption is laid out for the longest name.
void LanguageSwitch(plat::Engine& engine, plat::GameObject& body) {
  auto& language = body.AddComponent<game::LanguageSettings>();
  // The caption given here is a sample that sets the room for the text. The component receives the
  // label itself through languageName below.
  plat::Button& control = kit::WideButton(engine, "languageButton", &body, "Português (Brasil)", ButtonColor::Green,
                                          Place{Anchor::Top(), {0.0f, 308.0f}, {390.0f, 72.0f}}, "icon_language");
  control.OnClick(language, "NextLanguage");
  plat::Label& name = *control.gameObject().FindChild("caption")->GetComponent<plat::Label>();
  name.translate = false;  // each language by its own name
  language.languageName = &name;
}

// The ghost's switch, beside the sound's: the best run's outline swims beside the fish, or not.
void GhostSwitchControl(plat::Engine& engine, plat::GameObject& body) {
  auto& ghost = body.AddComponent<game::GhostSettings>();
  ghost.onPicture = UiArt("icon_ghost");
  ghost.offPicture = UiArt("icon_ghost_off");
  plat::Button& button = kit::WideButton(engine, "GhostBtn", &body, plat::Tr("Ghost"), ButtonColor::Green,
                                         Place{Anchor::Top(), {kSwitchGap, kSwitchTop}, {kSwitchWidth, 72.0f}}, "icon_ghost");
  button.OnClick(ghost, "ToggleGhost");
  ghost.icon = button.gameObject().FindChild("icon")->GetComponent<plat::Image>();
  // Holds a reference to the component on the body, the button's parent, and asks it afresh on
  // each update, so no second copy of the setting has to be kept in step.
  button.gameObject().GetComponent<kit::ButtonLook>()->ready = [&ghost] { return ghost.Shown(); };
}

// The save's export and import, under the menu, with the line that says how they went.
void SaveTransferRow(plat::Engine& engine, plat::GameObject& body, const kit::MenuBasics& basics) {
  auto& transfer = body.AddComponent<game::SaveTransfer>();
  // The row brings its own sound source on the body for its two cues, one for a loaded save and
  // one for a refused one.
  transfer.audioSource = &body.AddComponent<plat::SoundSource>();
  transfer.loadedSfx = "purchase";
  transfer.refusedSfx = "not_enough";
  // These come from AddMenuBasics and are null in a MenuBasics that was not filled, so the scene's
  // basics have to be built before this panel.
  transfer.fadeToBlack = basics.fade;
  transfer.music = basics.music;
  kit::WideButton(engine, "ExportSaveBtn", &body, plat::Tr("Export"), ButtonColor::Green,
                  Place{Anchor::Top(), {-140.0f, 412.0f}, {250.0f, 72.0f}}, "icon_download")
      .OnClick(transfer, "ExportSave");
  kit::WideButton(engine, "ImportSaveBtn", &body, plat::Tr("Import"), ButtonColor::Green,
                  Place{Anchor::Top(), {140.0f, 412.0f}, {250.0f, 72.0f}}, "icon_upload")
      .OnClick(transfer, "ImportSave");
  // The row above ends at 412 + 72 = 484, so this line sits 6 below it. The hint is just its first
  // text; the component gets the label as its status line.
  transfer.status = &kit::Text(engine, "SaveTransferStatus", &body, plat::Tr("Keep your progress in a file, or bring it back."),
                               kit::TextStyle::Small, Place{Anchor::Top(), {0.0f, 490.0f}, {600.0f, 28.0f}});
}

}  // namespace

// Stands outside the unnamed namespace, so other code can ask the same question that decides about
// the save row here.
bool HasSaveTransfer(plat::Engine& engine) { return engine.System<plat::Device>().fileTransfer().Available(); }

// Meant to run once for a body: a second call would add every component and control again.
void FillSettingPanel(plat::Engine& engine, plat::GameObject& body, const kit::MenuBasics& basics) {
  SoundSwitches(engine, body);
  LanguageSwitch(engine, body);
  GhostSwitchControl(engine, body);
  // Without file transfer the row is left out and nothing moves up; the other controls keep their
  // places.
  if (HasSaveTransfer(engine)) SaveTransferRow(engine, body, basics);
  // Added before the loop because the buttons bind to it. Its page pointers are filled in at the
  // end, once the pages exist.
  auto& pages = body.AddComponent<game::SettingPanels>();
  for (const Choice& choice : kChoices) {
    kit::WideButton(engine, choice.name, &body, choice.caption, ButtonColor::Orange,
                    Place{Anchor::Top(), {choice.x, choice.y}, {250.0f, 72.0f}}, choice.icon)
        .OnClick(pages, choice.operation);
  }
  kit::Text(engine, "version", &body, plat::Tr("Driftscale  -  version 1.0"), kit::TextStyle::Small,
            Place{Anchor::Bottom(), {0.0f, -10.0f}, {400.0f, 30.0f}});
  pages.TutorialPanel = &TutorialPage(engine, body);
  pages.CreditPanel = &CreditPage(engine, body);
}

}  // namespace scenes::hall
