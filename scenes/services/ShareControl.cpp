/*
 * Builds a round button on a panel and puts the share component on the button's own object, so a
 * press goes straight from the control to that component.
 */
#include "scenes/services/ShareControl.h"

#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "scenes/kit/Widgets.h"
#include "services/TakeScreenshotShareFb.h"

namespace scenes::services {

namespace {
constexpr const char* kShareMessage = "Look how far my fish swam in Driftscale! Can you beat it?";
}  // namespace

plat::Button& AddShareControl(plat::Engine& engine, plat::GameObject& panel) {
  plat::Button& control = kit::RoundButton(engine, "shareBtn", &panel, "icon_share",
                                           {plat::Anchor::TopRight(), {-56.0f, 58.0f}, {64.0f, 68.0f}});
  auto& share = control.gameObject().AddComponent<game::TakeScreenshotShareFb>();
  share.ShareMessage = kShareMessage;
  // The method is given by name, so this string must match the component's method.
  control.OnClick(share, "Share");
  return control;
}

}  // namespace scenes::services
