/*
 * Pairs the five menu scene names with the functions that build them, and names the scene a plain
 * start begins in.
 */
#include "scenes/MenuScenes.h"

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

// A menu scene added later needs its own line here besides its builder.
void RegisterMenuScenes(plat::Engine& engine) {
  kit::UseFocusLook(engine);
  engine.RegisterScene(std::string(game::SceneNames::kStart), BuildStartScene);
  engine.RegisterScene(std::string(game::SceneNames::kHome), BuildHomeScene);
  engine.RegisterScene(std::string(game::SceneNames::kHall), BuildHallScene);
  engine.RegisterScene(std::string(game::SceneNames::kShop), BuildShopScene);
  engine.RegisterScene(std::string(game::SceneNames::kMap), BuildMapScene);
}

std::string StartSceneName() { return std::string(game::SceneNames::kStart); }

}  // namespace scenes
