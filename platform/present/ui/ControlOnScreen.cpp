/*
 * Asks the UI system, if the engine has one, for a control's pixel rectangle, using the screen
 * size that the input reports at the call.
 */
#include "platform/present/ui/ControlOnScreen.h"

#include "platform/engine/Engine.h"
#include "platform/present/ui/UiSystem.h"

namespace plat {

std::optional<Rect> ControlOnScreen(Engine& engine, const GameObject& control) {
  const auto* ui = engine.FindSystem<UiSystem>();
  if (ui == nullptr) return std::nullopt;
  const Input& input = engine.input();
  const Vec2 screen{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  return ui->PixelRectOf(control, ui->ScreenOf(screen));
}

}  // namespace plat
