#include "core/GoToHall.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "scenes/MenuScenes.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/Widgets.h"
#include "scenes/stage/PanelsContent.h"

namespace scenes {

using kit::Place;
using plat::Anchor;

// The shop's frame, its wallet and its return control. The frame's "shopContent" element holds the
// shop's tabs.
void BuildShopScene(plat::Engine& engine) {
  const kit::MenuBasics basics = kit::AddMenuBasics(engine, "bg_shop", "shop");
  plat::GameObject& frame = kit::Panel(engine, "shopFrame", nullptr, Place{Anchor::Centre(), {0.0f, 40.0f}, {1040.0f, 540.0f}}, "Shop");
  kit::Element(engine, "shopContent", &frame, Place{Anchor::Stretch(), {0.0f, 10.0f}, {-80.0f, -100.0f}});

  plat::Button& back = kit::RoundButton(engine, "backButton", nullptr, "icon_back", Place{Anchor::TopLeft(), {24.0f, 20.0f}, {80.0f, 85.0f}});
  auto& toHall = back.gameObject().AddComponent<game::GoToHall>();
  toHall.fadeToBlack = basics.fade;
  toHall.audioSource = basics.music;
  back.OnClick(toHall, "DebugClicked");
  AddMissionBoard(engine, false);  // lifetime goals complete here too, a gun purchase among them
}

}  // namespace scenes
