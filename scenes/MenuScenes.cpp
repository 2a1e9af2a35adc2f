/*
 * Keeps the menu scenes in one table of name and builder, from which both registration and the
 * name list are drawn. A scene added to the table therefore appears in both, in the same order.
 */
#include "scenes/MenuScenes.h"

#include <string_view>

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

namespace {

struct MenuScene {
  std::string_view name;
  void (*build)(plat::Engine&);
};

// In the order of the scene chain.
constexpr MenuScene kMenuScenes[] = {
    {game::SceneNames::kStart, BuildStartScene}, {game::SceneNames::kHome, BuildHomeScene},
    {game::SceneNames::kHall, BuildHallScene},   {game::SceneNames::kShop, BuildShopScene},
    {game::SceneNames::kMap, BuildMapScene},
};

}  // namespace

void RegisterMenuScenes(plat::Engine& engine) {
  kit::UseFocusLook(engine);
  for (const MenuScene& scene : kMenuScenes) engine.RegisterScene(std::string(scene.name), scene.build);
}

std::vector<std::string> MenuSceneNames() {
  std::vector<std::string> names;
  for (const MenuScene& scene : kMenuScenes) names.emplace_back(scene.name);
  return names;
}

// Taken from the constant and not from the table's first row, so reordering the table does not
// move the start.
std::string StartSceneName() { return std::string(game::SceneNames::kStart); }

}  // namespace scenes
