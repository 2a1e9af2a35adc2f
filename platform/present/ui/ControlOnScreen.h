#pragma once

#include <optional>

#include "platform/present/Canvas.h"

namespace plat {

class Engine;
class GameObject;

// Where a control shows on the current screen, in pixels: what a finger (the bot, a scripted tap)
// aims at. Nothing when the control is hidden or the scene has no controls.
std::optional<Rect> ControlOnScreen(Engine& engine, const GameObject& control);

}  // namespace plat
