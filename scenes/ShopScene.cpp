#include "core/GoToHall.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "core/CoinDuckManager.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/MenuScenes.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/ShopContent.h"
#include "scenes/shop/ShopPanels.h"
#include "scenes/stage/PanelsContent.h"

namespace scenes {

using kit::Place;
using plat::Anchor;

// The shop: the fish tab in its frame, the three big controls along the top that open the guns,
// egg and power-up panels, the wallet and the way back to the hall.
void BuildShopScene(plat::Engine& engine) {
  const kit::MenuBasics basics = kit::AddMenuBasics(engine, "bg_shop", "shop");
  plat::GameObject& frame = kit::Panel(engine, "shopFrame", nullptr, Place{Anchor::Centre(), {0.0f, 78.0f}, {1040.0f, 530.0f}}, plat::Tr("Your fish"));
  plat::GameObject& content = kit::Element(engine, "shopContent", &frame, Place{Anchor::Stretch(), {0.0f, 12.0f}, {-80.0f, -96.0f}});
  shop::BuildFishTab(engine, content);
  const Place backPlace{Anchor::TopLeft(), {24.0f, 20.0f}, {80.0f, 85.0f}};
  shop::AddShopPanels(engine, backPlace);
  // The wallet stays in sight over the open panels, where the coins are spent.
  basics.wallet->gameObject().GetComponent<plat::UiRect>()->order = kit::kPanelOrder + 1;

  plat::Button& back = kit::RoundButton(engine, "backButton", nullptr, "icon_back", backPlace);
  auto& toHall = back.gameObject().AddComponent<game::GoToHall>();
  toHall.fadeToBlack = basics.fade;
  toHall.audioSource = basics.music;
  back.OnClick(toHall, "DebugClicked");
  AddMissionBoard(engine, false, MissionBoardPlace::Foot);  // lifetime goals complete here too, a gun purchase among them
}

}  // namespace scenes
