/*
 * Deals the keys out afresh when the set of shown buttons or the screen size differs from the last
 * deal; other updates stop at that comparison.
 */
#include "platform/present/ui/KeysInScreenOrder.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiSystem.h"

namespace plat {

void KeysInScreenOrder::OnUpdate() {
  std::vector<bool> shown;
  for (const Control& control : controls) shown.push_back(control.button != nullptr && control.button->gameObject().ActiveInHierarchy());
  const Input& input = engine().input();
  if (shown == shown_ && input.ScreenWidth() == width_ && input.ScreenHeight() == height_) return;
  shown_ = shown;
  width_ = input.ScreenWidth();
  height_ = input.ScreenHeight();

  auto& ui = engine().System<UiSystem>();
  const UiScreen screen = ui.ScreenOf({static_cast<float>(width_), static_cast<float>(height_)});
  struct Placed {
    const Control* control;
    float left;
  };
  std::vector<Placed> row;
  for (const Control& control : controls) {
    if (control.button == nullptr) continue;
    // Cleared for every button first, so one that is now hidden, or left over when the keys run
    // out, does not keep a key that another button receives below.
    control.button->shortcut = Key::Other;
    if (const auto rect = ui.PixelRectOf(control.button->gameObject(), screen)) row.push_back({&control, rect->x});
  }
  // Stable, so buttons with equal left edges keep their order in `controls`.
  std::stable_sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) { return a.left < b.left; });
  for (std::size_t i = 0; i < row.size() && i < keys.size(); ++i) {
    row[i].control->button->shortcut = keys[i].key;
    if (row[i].control->cap != nullptr) row[i].control->cap->text = keys[i].name;
  }
}

}  // namespace plat
