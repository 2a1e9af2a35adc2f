/*
 * Shows the logo and a loading bar while the game starts, and leaves the move to the title to a
 * game::loadHome component. The bar measures no real progress: it is a timed animation that shares
 * its length with that component's wait.
 */
#include "core/loadHome.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Image.h"
#include "scenes/MenuScenes.h"
#include "scenes/PersistentManagers.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

// The start-up scene: the persistent managers are made here, before anything asks for the save
// record, while the logo shows and a bar fills until the title loads.
void BuildStartScene(plat::Engine& engine) {
  CreatePersistentManagers(engine);
  kit::Backdrop(engine, UiArt("bg_hall"));
  kit::AddFade(engine);
  kit::Picture(engine, "logo", nullptr, UiArt("logo"), Place{Anchor::Centre(), {0.0f, -40.0f}, {520.0f, 190.0f}});

  plat::Image& frame = kit::Picture(engine, "loading", nullptr, UiArt("bar_gauge_frame"),
                                    Place{Anchor::Centre(), {0.0f, 150.0f}, {260.0f, 48.0f}});
  // Inset by 10 units on each side of the 260 by 48 frame, which leaves 240 by 28; resizing one
  // means resizing the other.
  plat::Image& fill = kit::Picture(engine, "fill", &frame.gameObject(), UiArt("bar_gauge_fill"),
                                   Place{Anchor::TopLeft(), {10.0f, 10.0f}, {240.0f, 28.0f}});
  fill.fill = plat::ImageFill::Horizontal;
  auto& filler = fill.gameObject().AddComponent<plat::Animator>();
  // The last key sits at kWait, so the bar is full just as that wait ends, and changing the
  // constant keeps both in step. The state does not loop, so the bar fills once.
  filler.AddState("load").Track(plat::Bind<float>(fill, [&fill](float share) { fill.fillShare = share; }),
                                {{0.0, 0.0f}, {game::loadHome::kWait, 1.0f}});
  filler.defaultState = "load";
  kit::Text(engine, "loadingText", &frame.gameObject(), plat::Tr("Loading..."), kit::TextStyle::SmallLight,
            Place{Anchor::Bottom(), {0.0f, 30.0f}, {260.0f, 30.0f}});

  engine.CreateObject("loadHome").AddComponent<game::loadHome>();
}

}  // namespace scenes
