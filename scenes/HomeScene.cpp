/*
 * Builds the title screen from the shared kit parts and hands its live pieces to a
 * game::debugclick component. The play button starts out unpressable; that component gets the
 * button and the fade, and a press reaches it through the handler name "DebugClicked".
 */
#include "core/debugclick.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/MenuScenes.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

namespace {

// The logo floats gently up and down.
void Bob(plat::GameObject& element, float height, double period) {
  auto& rect = *element.GetComponent<plat::UiRect>();
  // The resting offset is copied before any motion and used as both the first and the last key, so
  // the loop closes without a jump. With a rest y of -110, a height of 12 and a period of 2.6, the
  // logo reaches -122 at 1.3 seconds and is back at 2.6.
  const plat::Vec2 rest = rect.offset;
  auto& animator = element.AddComponent<plat::Animator>();
  animator.AddState("bob")
      .Track(plat::Bind<plat::Vec2>(rect, [&rect](plat::Vec2 at) { rect.offset = at; }),
             {{0.0, rest}, {period / 2, {rest.x, rest.y - height}}, {period, rest}})
      .Loop();
  animator.defaultState = "bob";
}

}  // namespace

// The title: the logo, and the play control that can be pressed from five seconds on.
void BuildHomeScene(plat::Engine& engine) {
  kit::Backdrop(engine, UiArt("bg_hall"));
  plat::GameObject& fade = kit::AddFade(engine);
  kit::AddMusic(engine, "music_menu");

  plat::Image& logo = kit::Picture(engine, "logo", nullptr, UiArt("logo"),
                                   Place{Anchor::Centre(), {0.0f, -110.0f}, {624.0f, 228.0f}});
  Bob(logo.gameObject(), 12.0f, 2.6);

  plat::Button& play = kit::WideButton(engine, "playButton", nullptr, plat::Tr("PLAY"), kit::ButtonColor::Green,
                                       Place{Anchor::Centre(), {0.0f, 130.0f}, {280.0f, 84.0f}}, "icon_play");
  // Nothing in this builder makes it pressable again; that is left to the component that receives
  // the pointer below.
  play.SetPressable(false);
  kit::Text(engine, "hint", nullptr, plat::Tr("Hold to rise, let go to sink"), kit::TextStyle::SmallLight,
            Place{Anchor::Centre(), {0.0f, 210.0f}, {600.0f, 30.0f}});

  auto& title = engine.CreateObject("debugclick").AddComponent<game::debugclick>();
  title.playButton = &play;
  title.fadeToBlack = &fade;
  play.OnClick(title, "DebugClicked");
}

}  // namespace scenes
